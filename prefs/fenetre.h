// The preferences window: one dialog over the two stored files, in the
// player's language. OK writes what changed, Cancel (or Escape, or closing
// the window) writes nothing.
#pragma once

#include "reglages.h"

#include <wx/wx.h>

#include <string>
#include <vector>

struct cellule;
class wxSpinCtrl;

class PrefsDialog : public wxDialog {
public:
  // joysticks: the names of the joysticks present, in SDL index order.
  PrefsDialog(const reglages &lus, const std::vector<std::string> &joysticks);
  ~PrefsDialog() override;

  // The values the controls show now.
  choix choixactuel() const;

private:
  reglages r;
  cellule *messages;
  std::vector<int> valeursjoystick; // setup value of each joystick item
  std::vector<int> valeurstheme;    // setup value of each theme item
  int centrex = 0, centrey = 0;
  // What each control showed at the start: a value the player did not touch
  // goes back to the file as it was read, even one no control can show (a
  // sound level of 7, a negative window position).
  struct depart {
    int langue, son, mode, cx, cy, centre, joystick, theme, lent;
  } initial{};

  wxChoice *langue;
  wxRadioButton *son[3];
  wxRadioButton *fenetre, *pleinecran;
  wxCheckBox *centre;
  wxSpinCtrl *x, *y;
  wxChoice *joystick;
  wxChoice *theme;
  wxCheckBox *lent;

  wxString texte(int k, const std::string &a = "", const std::string &b = "") const;
  void valider(wxCommandEvent &);
  void centrer(wxCommandEvent &);
};

class PrefsApp : public wxApp {
public:
  bool OnInit() override;
  int OnRun() override;
};
