/*
 * A wxWidgets dialog edits the game's preferences and setup files. It loads the settings and
 * checks them against the theme count, the joystick count and the display size, and any problems
 * are shown above the controls. Each setting gets a control. A stored value outside the known
 * choices is added as an extra entry, so it stays selected. Right after building, the controls'
 * states are recorded in initial. On OK, choixactuel overrides only the settings whose control
 * differs from that record, and reglagessauver writes them. The dialog stays open when a file
 * fails. PrefsApp::OnRun loads the settings and runs the dialog modally.
 */
#include "fenetre.h"

#include "manettes.h"
#include "messages.h"

#include <wx/spinctrl.h>

#include <cstdio>

namespace {

// Relative paths: both files are read and written from the current directory.
const char cheminsetup[] = "public/Verbolix.setup";
const char cheminprefs[] = "texte/Verbolix.prefs";

// The language names as the launcher shows them, in language-number order.
const char *const nomslangues[LANGUE_NOMBRE] = {"Français", "English", "Italiano", "Deutsch",
                                                "Español",  "Svenskt", "Русский",  "Español América latina",
                                                "Polski",   "Magyar",  "Português"};

// Each %1 is replaced by a and each %2 by b, as UTF-8. A text without the marks comes back
// unchanged.
wxString remplacer(wxString s, const std::string &a, const std::string &b) {
  s.Replace("%1", wxString::FromUTF8(a.c_str()));
  s.Replace("%2", wxString::FromUTF8(b.c_str()));
  return s;
}

} // namespace

wxString PrefsDialog::texte(int k, const std::string &a, const std::string &b) const {
  // A message number with no text gives an empty string, still run through the replacement.
  const char *t = messagelire(messages, k);
  return remplacer(t != nullptr ? wxString::FromUTF8(t) : wxString(), a, b);
}

// r is the dialog's own copy of the loaded settings; the controls start from it and saving writes
// from it.
PrefsDialog::PrefsDialog(const reglages &lus, const std::vector<std::string> &joysticks) : r(lus) {
  // The player's language when it is a known one, else the fallback.
  const int l = r.langue >= 0 && r.langue < LANGUE_NOMBRE ? r.langue : LANGUE_ANGLAIS;
  // The messages must be loaded before Create, because the window title is message 1.
  messages = messagescharger("texte/prefs_prog.msg", l);
  Create(nullptr, wxID_ANY, texte(1), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);

  wxSize ecran = wxGetDisplaySize();
  // centrex and centrey are the window position that centres it on this display; the centre
  // checkbox compares against them and writes them.
  fenetrecentre(ecran.GetWidth(), ecran.GetHeight(), &centrex, &centrey);

  std::vector<std::string> themes;
  cellule *lignes = lignescharger("Verbolix.theme");
  // A line with no data becomes an empty name. Theme numbers are 1-based positions in this list.
  for (cellule *c = lignes; c != nullptr; c = c->suivant) themes.push_back(c->donnee != nullptr ? c->donnee : "");
  listeliberer(lignes);
  // Trailing empty lines of the theme file are no themes.
  while (!themes.empty() && themes.back().empty()) themes.pop_back();

  wxBoxSizer *principal = new wxBoxSizer(wxVERTICAL);
  std::vector<probleme> problemes = reglagesverifier(
      r, static_cast<int>(themes.size()), static_cast<int>(joysticks.size()), ecran.GetWidth(), ecran.GetHeight());
  if (!problemes.empty()) {
    wxString lignesproblemes;
    for (const probleme &p : problemes) {
      wxString ligne = texte(p.message, p.a, p.b);
      // Each problem also goes to standard output, prefixed "Prefs:".
      std::printf("Prefs: %s\n", ligne.utf8_str().data());
      if (!lignesproblemes.empty()) lignesproblemes += "\n";
      lignesproblemes += ligne;
    }
    std::fflush(stdout);
    wxStaticText *avertissement = new wxStaticText(this, wxID_ANY, lignesproblemes);
    avertissement->SetForegroundColour(wxColour(170, 40, 0));
    avertissement->Wrap(540);
    principal->Add(avertissement, 0, wxALL, 10);
  }

  // Two columns, label and control, with 8 pixels between rows and 12 between columns.
  wxFlexGridSizer *grille = new wxFlexGridSizer(2, 8, 12);
  auto etiquette = [&](int k) { grille->Add(new wxStaticText(this, wxID_ANY, texte(k)), 0, wxALIGN_TOP | wxTOP, 4); };

  etiquette(2);
  langue = new wxChoice(this, wxID_ANY);
  for (int k = 0; k < LANGUE_NOMBRE; ++k) langue->Append(wxString::FromUTF8(nomslangues[k]));
  // An unknown language number is added as "(n)" at index LANGUE_NOMBRE and selected. choixactuel
  // never stores that index, so the old number is kept unless another language is picked.
  if (r.langue < 0 || r.langue >= LANGUE_NOMBRE) langue->Append("(" + std::to_string(r.langue) + ")");
  langue->SetSelection(r.langue >= 0 && r.langue < LANGUE_NOMBRE ? r.langue : LANGUE_NOMBRE);
  grille->Add(langue, 0, wxEXPAND);

  etiquette(3);
  wxBoxSizer *boiteson = new wxBoxSizer(wxVERTICAL);
  for (int k = 0; k < 3; ++k) {
    son[k] = new wxRadioButton(this, wxID_ANY, texte(4 + k), wxDefaultPosition, wxDefaultSize, k == 0 ? wxRB_GROUP : 0);
    boiteson->Add(son[k], 0, wxBOTTOM, 2);
  }
  // A sound value outside 0 to 2 shows the third choice.
  son[r.son >= 0 && r.son <= 2 ? r.son : 2]->SetValue(true);
  grille->Add(boiteson);

  etiquette(7);
  wxBoxSizer *boitemode = new wxBoxSizer(wxVERTICAL);
  fenetre = new wxRadioButton(this, wxID_ANY, texte(8), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  pleinecran = new wxRadioButton(this, wxID_ANY, texte(9));
  // 1 is full screen; the game takes any other value for a window.
  (r.setup.pleinecran == 1 ? pleinecran : fenetre)->SetValue(true);
  boitemode->Add(fenetre, 0, wxBOTTOM, 2);
  boitemode->Add(pleinecran);
  grille->Add(boitemode);

  etiquette(10);
  wxBoxSizer *boiteposition = new wxBoxSizer(wxVERTICAL);
  centre = new wxCheckBox(this, wxID_ANY, texte(11));
  // The box is ticked only when the stored position equals the computed centre exactly.
  centre->SetValue(r.setup.fenetrex == centrex && r.setup.fenetrey == centrey);
  boiteposition->Add(centre, 0, wxBOTTOM, 4);
  wxBoxSizer *xy = new wxBoxSizer(wxHORIZONTAL);
  xy->Add(new wxStaticText(this, wxID_ANY, texte(12)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  // The spins run from 0 to 9999, and a negative stored coordinate is shown as 0.
  x = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 9999,
                     r.setup.fenetrex < 0 ? 0 : r.setup.fenetrex);
  xy->Add(x, 0, wxRIGHT, 12);
  xy->Add(new wxStaticText(this, wxID_ANY, texte(13)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  y = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 9999,
                     r.setup.fenetrey < 0 ? 0 : r.setup.fenetrey);
  xy->Add(y);
  boiteposition->Add(xy);
  grille->Add(boiteposition);
  x->Enable(!centre->GetValue());
  y->Enable(!centre->GetValue());

  etiquette(14);
  joystick = new wxChoice(this, wxID_ANY);
  joystick->Append(texte(15));
  // valeursjoystick maps each entry index to the value stored in setup; entry 0 is "none".
  valeursjoystick.push_back(JOYSTICK_AUCUN);
  // The setup column holds one digit: the first nine joysticks can be chosen.
  for (size_t k = 0; k < joysticks.size() && k < JOYSTICK_AUCUN; ++k) {
    joystick->Append(wxString::FromUTF8(joysticks[k].c_str()));
    valeursjoystick.push_back(static_cast<int>(k));
  }
  // A stored joystick that is not connected is added with its 1-based number. For example, stored
  // 3 with two joysticks shows text 16 with "4".
  if (r.setup.joystick != JOYSTICK_AUCUN && r.setup.joystick >= static_cast<int>(joysticks.size())) {
    joystick->Append(texte(16, std::to_string(r.setup.joystick + 1)));
    valeursjoystick.push_back(r.setup.joystick);
  }
  // If no value matches, nothing is selected, and choixactuel ignores a missing selection.
  for (size_t k = 0; k < valeursjoystick.size(); ++k)
    if (valeursjoystick[k] == r.setup.joystick) joystick->SetSelection(static_cast<int>(k));
  grille->Add(joystick, 0, wxEXPAND);

  etiquette(17);
  theme = new wxChoice(this, wxID_ANY);
  for (size_t k = 0; k < themes.size(); ++k) {
    theme->Append(wxString::FromUTF8(themes[k].c_str()));
    valeurstheme.push_back(static_cast<int>(k) + 1);
  }
  // A theme number outside 1 to the list size is added with its number, as for joysticks.
  if (r.setup.theme < 1 || r.setup.theme > static_cast<int>(themes.size())) {
    theme->Append(texte(18, std::to_string(r.setup.theme)));
    valeurstheme.push_back(r.setup.theme);
  }
  for (size_t k = 0; k < valeurstheme.size(); ++k)
    if (valeurstheme[k] == r.setup.theme) theme->SetSelection(static_cast<int>(k));
  grille->Add(theme, 0, wxEXPAND);

  etiquette(19);
  lent = new wxCheckBox(this, wxID_ANY, texte(20));
  // Only 2 ticks the box; any other stored value leaves it clear.
  lent->SetValue(r.setup.lent == 2);
  grille->Add(lent);

  grille->AddGrowableCol(1);
  principal->Add(grille, 1, wxEXPAND | wxALL, 10);

  // Made in the order the toolkit shows them, so Tab walks them in that order.
  wxStdDialogButtonSizer *boutons = new wxStdDialogButtonSizer;
  boutons->AddButton(new wxButton(this, wxID_CANCEL, texte(22)));
  wxButton *ok = new wxButton(this, wxID_OK, texte(21));
  boutons->AddButton(ok);
  boutons->Realize();
  ok->SetDefault();
  principal->Add(boutons, 0, wxALIGN_RIGHT | wxALL, 10);

  // A file that cannot be read is not written either: its controls stay off.
  if (r.prefsetat == FICHIER_ILLISIBLE) {
    langue->Disable();
    for (wxRadioButton *b : son) b->Disable();
  }
  if (r.setupetat == FICHIER_ILLISIBLE)
    for (wxWindow *w : std::initializer_list<wxWindow *>{fenetre, pleinecran, centre, x, y, joystick, theme, lent})
      w->Disable();

  SetSizerAndFit(principal);
  Centre(wxBOTH);

  // The snapshot comes after every adjustment above, so it holds exactly what the player first
  // sees.
  initial = {langue->GetSelection(),
             son[0]->GetValue() ? 0 : (son[1]->GetValue() ? 1 : 2),
             pleinecran->GetValue() ? 1 : 0,
             x->GetValue(),
             y->GetValue(),
             centre->GetValue() ? 1 : 0,
             joystick->GetSelection(),
             theme->GetSelection(),
             lent->GetValue() ? 1 : 0};

  ok->Bind(wxEVT_BUTTON, &PrefsDialog::valider, this);
  centre->Bind(wxEVT_CHECKBOX, &PrefsDialog::centrer, this);
}

PrefsDialog::~PrefsDialog() { listeliberer(messages); }

choix PrefsDialog::choixactuel() const {
  // choixactuel starts from choixinitial(r); only controls that differ from the snapshot change a
  // field.
  choix c = choixinitial(r);
  int sel = langue->GetSelection();
  if (sel != initial.langue && sel >= 0 && sel < LANGUE_NOMBRE) c.langue = sel;
  int niveau = son[0]->GetValue() ? 0 : (son[1]->GetValue() ? 1 : 2);
  if (niveau != initial.son) c.son = niveau;
  int mode = pleinecran->GetValue() ? 1 : 0;
  if (mode != initial.mode) c.pleinecran = mode;
  const bool centreici = centre->GetValue();
  // A change to the box or to either spin writes both coordinates together: the centre when the
  // box is ticked, otherwise the spins.
  if (centreici != (initial.centre == 1) || x->GetValue() != initial.cx || y->GetValue() != initial.cy) {
    c.fenetrex = centreici ? centrex : x->GetValue();
    c.fenetrey = centreici ? centrey : y->GetValue();
  }
  sel = joystick->GetSelection();
  if (sel != initial.joystick && sel >= 0) c.joystick = valeursjoystick[static_cast<size_t>(sel)];
  sel = theme->GetSelection();
  if (sel != initial.theme && sel >= 0) c.theme = valeurstheme[static_cast<size_t>(sel)];
  // 2 is slow mode on; 1 is what the game itself writes for off.
  const int lentici = lent->GetValue() ? 1 : 0;
  if (lentici != initial.lent) c.lent = lentici ? 2 : 1;
  return c;
}

void PrefsDialog::centrer(wxCommandEvent &) {
  // Ticking the box puts the centre into the spins; clearing it keeps those values and lets them
  // be edited.
  if (centre->GetValue()) {
    x->SetValue(centrex);
    y->SetValue(centrey);
  }
  x->Enable(!centre->GetValue());
  y->Enable(!centre->GetValue());
}

void PrefsDialog::valider(wxCommandEvent &) {
  // reglagessauver returns the paths it could not write; an empty list closes the dialog as OK.
  std::vector<std::string> echecs = reglagessauver(cheminsetup, cheminprefs, r, choixactuel());
  if (echecs.empty()) {
    EndModal(wxID_OK);
    return;
  }
  // The dialog stays open: the player can try again or cancel.
  wxString lignes;
  for (const std::string &chemin : echecs) {
    // Each failed path fills %1 of the failure message.
    wxString ligne = texte(MSG_SAUVEECHEC, chemin);
    std::printf("Prefs: %s\n", ligne.utf8_str().data());
    lignes += ligne + "\n";
  }
  std::fflush(stdout);
  wxMessageBox(lignes, texte(1), wxOK | wxICON_ERROR, this);
}

// No window is made here; OnRun does all the work.
bool PrefsApp::OnInit() { return true; }

int PrefsApp::OnRun() {
  reglages r;
  // The file states recorded in r decide which controls the dialog disables.
  reglagescharger(cheminsetup, cheminprefs, &r);
  PrefsDialog dialogue(r, manettesnoms());
  // The dialog lives on the stack, so its destructor frees the messages once the modal loop ends.
  dialogue.ShowModal();
  // Cancel is no failure: the launcher shows a message for a failed command.
  return 0;
}
