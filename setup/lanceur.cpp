#include "lanceur.h"

#include "configuration.h"
#include "messages.h"
#include "prefs.h"
#include "setupfichier.h"

#include <wx/choicdlg.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char cheminsetup[] = "public/Verbolix.setup";
const char cheminprefs[] = "texte/Verbolix.prefs";

// A picture of the data directory, or an empty one when it is missing (the
// place stays empty, without the error box a failed load would show).
wxBitmap image(const char *chemin) {
  wxBitmap b;
  if (wxFileExists(chemin)) {
    wxLogNull silence;
    b.LoadFile(chemin, wxBITMAP_TYPE_ANY);
  }
  return b;
}

wxString message(cellule *messages, int k) {
  const char *texte = messagelire(messages, k);
  return texte != nullptr ? wxString::FromUTF8(texte) : wxString();
}

// The output a failed command printed last, to show the player what went
// wrong; at most this many bytes of it.
constexpr size_t derniereligne_max = 300;

} // namespace

resultatcommande executer(const std::string &commande) {
  resultatcommande r;
  std::fflush(nullptr);
  // The output goes to an unnamed temporary file rather than a pipe: a
  // browser that xdg-open leaves running holds its copy of the output open,
  // and the launcher must not wait for it.
  const char *dossier = std::getenv("TMPDIR");
  std::string modele = std::string(dossier != nullptr && *dossier ? dossier : "/tmp") + "/verbolix-XXXXXX";
  int fd = ::mkstemp(&modele[0]);
  if (fd < 0) {
    int etat = std::system(commande.c_str());
    r.etat = etat == -1 ? -1 : (WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat));
    return r;
  }
  ::unlink(modele.c_str());
  const std::string sortie = std::to_string(fd);
  int etat = std::system(("exec >&" + sortie + " 2>&1 " + sortie + ">&-; " + commande).c_str());
  if (etat == -1)
    r.etat = -1;
  else if (WIFEXITED(etat))
    r.etat = WEXITSTATUS(etat);
  else if (WIFSIGNALED(etat))
    r.etat = 128 + WTERMSIG(etat); // as a shell reports it

  // What the command printed still reaches the launcher's own output; its
  // last non-blank line is kept for the player.
  std::string ligne;
  char bloc[4096];
  ssize_t n;
  ::lseek(fd, 0, SEEK_SET);
  while ((n = ::read(fd, bloc, sizeof bloc)) > 0) {
    std::fwrite(bloc, 1, static_cast<size_t>(n), stdout);
    for (ssize_t k = 0; k < n; ++k) {
      if (bloc[k] == '\n') {
        if (ligne.find_first_not_of(" \t\r") != std::string::npos) r.derniereligne = ligne;
        ligne.clear();
      } else if (ligne.size() < derniereligne_max) {
        ligne += bloc[k];
      }
    }
  }
  if (ligne.find_first_not_of(" \t\r") != std::string::npos) r.derniereligne = ligne;
  ::close(fd);
  std::fflush(stdout);
  return r;
}

namespace {

// Replaces %1 and %2 in a message of the launcher's file.
wxString remplir(cellule *messages, int k, const std::string &a, const std::string &b = "") {
  wxString t = message(messages, k);
  t.Replace("%1", wxString::FromUTF8(a.c_str()));
  t.Replace("%2", wxString::FromUTF8(b.c_str()));
  return t;
}

} // namespace

std::string commandeaide(int langue) { return "xdg-open texte/vblx_intro" + std::to_string(langue) + ".html"; }

// A language without a page of its own gets the English one.
std::string pageaccueil(int langue) {
  return "texte/vblx_accueil" + std::to_string(langue >= 0 && langue < LANGUE_NOMBRE ? langue : LANGUE_ANGLAIS) +
         ".html";
}

std::string commandeaccueil(int langue) { return "xdg-open " + pageaccueil(langue); }

// The product's web page is the home page shipped with the game: the game
// has no site of its own on the net, and a button that opens an address
// nobody answers would fail for every player.
std::string commandeweb(int langue) { return commandeaccueil(langue); }

GUIFrame::GUIFrame(wxWindow *parent, wxWindowID id, const wxString &titre, const wxPoint &position,
                   const wxSize &taille, long style)
    : wxFrame(parent, id, titre, position, taille, style) {
  // The preferences are read here only for the language of the labels.
  char nom[8], code[8];
  int niveaumax, son, courant, caractere, charset;
  joueur *joueurs = nullptr;
  prefscharger(cheminprefs, nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere, &charset);
  listeliberer(joueurs);
  messages = messagescharger("texte/verbx.msg", langue);

  SetSizeHints(wxDefaultSize, wxDefaultSize);
  wxBoxSizer *principal = new wxBoxSizer(wxVERTICAL);

  imagesetup = new wxStaticBitmap(this, wxID_ANY, image("images/setup.png"));
  principal->Add(imagesetup, 0, wxALL, 5);

  wxGridSizer *grille = new wxGridSizer(1, 2, 0, 0);
  textetitre = new wxStaticText(this, wxID_ANY, "Verbolix");
  textetitre->Wrap(-1);
  textetitre->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
                             false, wxEmptyString));
  grille->Add(textetitre, 0, wxLEFT, 5);
  texteannees = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(configuration::annees));
  texteannees->Wrap(-1);
  grille->Add(texteannees, 0, wxALIGN_RIGHT, 5);
  principal->Add(grille, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

  boutonaide = new wxButton(this, wxID_ANY, message(messages, 1));
  principal->Add(boutonaide, 0, wxALIGN_CENTER | wxBOTTOM, 5);
  boutonjouer = new wxButton(this, wxID_ANY, message(messages, 2));
  principal->Add(boutonjouer, 0, wxALIGN_CENTER | wxBOTTOM, 5);
  boutonpreferences = new wxButton(this, wxID_ANY, message(messages, 3));
  principal->Add(boutonpreferences, 0, wxALIGN_CENTER, 5);
  boutonweb = new wxButton(this, wxID_ANY, message(messages, 4));
  principal->Add(boutonweb, 0, wxALIGN_CENTER | wxTOP | wxBOTTOM, 5);

  wxBoxSizer *bas = new wxBoxSizer(wxHORIZONTAL);
  imagegauche = new wxStaticBitmap(this, wxID_ANY, image("images/verbx_enn1.png"), wxDefaultPosition, wxSize(100, 94));
  bas->Add(imagegauche, 0, wxALL, 5);
  // The link opens the game's own home page of the data directory, in the
  // player's language (the desktop's opener, like the help page); without
  // its label the product name stands there, not the page's file name.
  wxString etiquette = message(messages, 5);
  lienweb = new wxHyperlinkCtrl(this, wxID_ANY, etiquette.empty() ? wxString("Verbolix") : etiquette,
                                pageaccueil(langue), wxDefaultPosition, wxDefaultSize, wxHL_ALIGN_CENTRE);
  bas->Add(lienweb, 0, wxALIGN_CENTER, 5);
  imagedroite = new wxStaticBitmap(this, wxID_ANY, image("images/verbx_enn3.png"), wxDefaultPosition, wxSize(100, 100));
  bas->Add(imagedroite, 0, wxALL, 5);
  principal->Add(bas, 1, wxALIGN_CENTER_HORIZONTAL, 5);

  SetSizer(principal);
  Layout();
  Centre(wxBOTH);

  Bind(wxEVT_CLOSE_WINDOW, &GUIFrame::fermer, this);
  boutonaide->Bind(wxEVT_BUTTON, &GUIFrame::aide, this);
  boutonjouer->Bind(wxEVT_BUTTON, &GUIFrame::jouer, this);
  boutonpreferences->Bind(wxEVT_BUTTON, &GUIFrame::preferences, this);
  boutonweb->Bind(wxEVT_BUTTON, &GUIFrame::web, this);
  lienweb->Bind(wxEVT_HYPERLINK, &GUIFrame::accueil, this);
}

void GUIFrame::OnHomePage(wxHyperlinkEvent &event) { event.Skip(); }

GUIFrame::~GUIFrame() {
  Unbind(wxEVT_CLOSE_WINDOW, &GUIFrame::fermer, this);
  boutonaide->Unbind(wxEVT_BUTTON, &GUIFrame::aide, this);
  boutonjouer->Unbind(wxEVT_BUTTON, &GUIFrame::jouer, this);
  boutonpreferences->Unbind(wxEVT_BUTTON, &GUIFrame::preferences, this);
  boutonweb->Unbind(wxEVT_BUTTON, &GUIFrame::web, this);
  lienweb->Unbind(wxEVT_HYPERLINK, &GUIFrame::accueil, this);
  listeliberer(messages);
}

Verbolix_DemoFrame::Verbolix_DemoFrame(wxWindow *parent)
    : GUIFrame(parent, wxID_ANY, wxString::FromUTF8(configuration::titre), wxDefaultPosition, wxSize(514, 416),
               wxCAPTION | wxCLOSE_BOX | wxFRAME_NO_TASKBAR | wxTAB_TRAVERSAL) {}

void Verbolix_DemoFrame::OnClose(wxCloseEvent &) { Destroy(); }

// Runs a command from the data directory and waits for it. A command that
// fails is told to the player in a message box (what failed, why, and the
// last line the program printed): a line on a terminal is seen by nobody
// when the launcher was started from the desktop menu.
void Verbolix_DemoFrame::lancer(const std::string &commande, int quoi) {
  resultatcommande r = executer(commande);
  if (r.etat == 0) return;
  wxString texte = message(messages, quoi) + "\n\n";
  // 127: the shell found no such program (126: found but not runnable).
  if (r.etat == 127 || r.etat == 126 || r.etat < 0)
    texte += remplir(messages, 11, commande);
  else
    texte += remplir(messages, 12, commande, std::to_string(r.etat));
  if (!r.derniereligne.empty()) texte += "\n" + remplir(messages, 13, r.derniereligne);
  std::printf("setup: %s\n", texte.utf8_str().data());
  std::fflush(stdout);
  wxMessageBox(texte, wxString::FromUTF8(configuration::titre), wxOK | wxICON_ERROR, this);
}

void Verbolix_DemoFrame::OnHelp(wxCommandEvent &) { lancer(commandeaide(langue), 6); }

void Verbolix_DemoFrame::OnPlay(wxCommandEvent &) { lancer("./Game", 7); }

void Verbolix_DemoFrame::OnPreferences(wxCommandEvent &) { lancer("./Prefs", 8); }

void Verbolix_DemoFrame::OnWebSite(wxCommandEvent &) { lancer(commandeweb(langue), 9); }

void Verbolix_DemoFrame::OnHomePage(wxHyperlinkEvent &) { lancer(commandeaccueil(langue), 10); }

bool Verbolix_DemoApp::OnInit() {
  static const char *const noms[] = {"Français", "English", "Italiano", "Deutsch",
                                     "Español",  "Svenskt", "Русский",  "Español América latina",
                                     "Polski",   "Magyar",  "Português"};
  wxString langues[LANGUE_NOMBRE];
  for (int k = 0; k < LANGUE_NOMBRE; ++k) langues[k] = wxString::FromUTF8(noms[k]);
  wxImage::AddHandler(new wxPNGHandler);

  setupvaleurs setup;
  setupcharger(cheminsetup, &setup);
  // The position is written back after the language question: one the game
  // would open off the desktop is centred first.
  const wxSize bureau = wxGetDisplaySize();
  setupfenetreborner(&setup, bureau.GetWidth(), bureau.GetHeight(), SETUP_FENETRELARGEUR, SETUP_FENETREHAUTEUR);
  char nom[8], code[8];
  int niveaumax, son, courant, caractere, charset;
  int langue = -1;
  joueur *joueurs = nullptr;
  prefscharger(cheminprefs, nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere, &charset);

  if (setup.languechoisie == 0) {
    langue =
        wxGetSingleChoiceIndex("Your Language:", "Verbolix", LANGUE_NOMBRE, langues, nullptr, -1, -1, true, 200, 150);
    if (langue >= 0) {
      prefssauve(cheminprefs, langue, son, courant, charset, joueurs);
      setup.languechoisie = 1;
      setupsauve(cheminsetup, &setup);
    }
  }
  listeliberer(joueurs);

  if (langue < 0) return false;
  cadre = new Verbolix_DemoFrame(nullptr);
  cadre->Show(true);
  SetTopWindow(cadre);
  return true;
}
