#include "lanceur.h"

#include "configuration.h"
#include "messages.h"
#include "prefs.h"
#include "setupfichier.h"

#include <wx/choicdlg.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>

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

// Runs a command from the data directory and waits for it; what it returns
// does not matter to the launcher.
void lancer(const std::string &commande) {
  int resultat = std::system(commande.c_str());
  (void)resultat;
}

} // namespace

std::string commandeaide(int langue) { return "xdg-open texte/vblx_intro" + std::to_string(langue) + ".html"; }

std::string adresseweb(int langue) {
  std::string editeur = std::string("http://") + configuration::hoteediteur + "/products/";
  switch (langue) {
  case 0:
    return std::string("http://") + configuration::hotefabricant + "/verbolix.html";
  case 2:
    return editeur + "verbolix_it.html";
  case 3:
    return editeur + "verbolix_al.html";
  case 4:
  case 7:
    return editeur + "verbolix_es.html";
  case 8:
    return editeur + "verbolix_po.html";
  case 10:
    return editeur + "verbolix_pg.html";
  default:
    return std::string("http://") + configuration::hoteproduit + "/";
  }
}

std::string commandeweb(int langue) { return "xdg-open " + adresseweb(langue); }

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
  lienweb = new wxHyperlinkCtrl(this, wxID_ANY, configuration::hotefabricant,
                                std::string("http://") + configuration::hotefabricant + "/", wxDefaultPosition,
                                wxDefaultSize, wxHL_ALIGN_CENTRE);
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
}

GUIFrame::~GUIFrame() {
  Unbind(wxEVT_CLOSE_WINDOW, &GUIFrame::fermer, this);
  boutonaide->Unbind(wxEVT_BUTTON, &GUIFrame::aide, this);
  boutonjouer->Unbind(wxEVT_BUTTON, &GUIFrame::jouer, this);
  boutonpreferences->Unbind(wxEVT_BUTTON, &GUIFrame::preferences, this);
  boutonweb->Unbind(wxEVT_BUTTON, &GUIFrame::web, this);
  listeliberer(messages);
}

Verbolix_DemoFrame::Verbolix_DemoFrame(wxWindow *parent)
    : GUIFrame(parent, wxID_ANY, wxString::FromUTF8(configuration::titre), wxDefaultPosition, wxSize(514, 416),
               wxCAPTION | wxCLOSE_BOX | wxFRAME_NO_TASKBAR | wxTAB_TRAVERSAL) {}

void Verbolix_DemoFrame::OnClose(wxCloseEvent &) { Destroy(); }

void Verbolix_DemoFrame::OnHelp(wxCommandEvent &) { lancer(commandeaide(langue)); }

void Verbolix_DemoFrame::OnPlay(wxCommandEvent &) { lancer("./Game"); }

void Verbolix_DemoFrame::OnPreferences(wxCommandEvent &) { lancer("./Prefs"); }

void Verbolix_DemoFrame::OnWebSite(wxCommandEvent &) { lancer(commandeweb(langue)); }

bool Verbolix_DemoApp::OnInit() {
  static const char *const noms[] = {"Français", "English", "Italiano", "Deutsch",
                                     "Español",  "Svenskt", "Русский",  "Español América latina",
                                     "Polski",   "Magyar",  "Português"};
  wxString langues[LANGUE_NOMBRE];
  for (int k = 0; k < LANGUE_NOMBRE; ++k) langues[k] = wxString::FromUTF8(noms[k]);
  wxImage::AddHandler(new wxPNGHandler);

  setupvaleurs setup;
  setupcharger(cheminsetup, &setup);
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
