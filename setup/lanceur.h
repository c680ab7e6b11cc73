// The launcher: language question on first use, then a window with four
// buttons (help, play, preferences, web site) and a link to the maker.
#pragma once

#include <wx/wx.h>

#include <string>

struct cellule;
class wxHyperlinkCtrl;

// The frame and its controls; the handlers only pass their events on.
class GUIFrame : public wxFrame {
public:
  GUIFrame(wxWindow *parent, wxWindowID id, const wxString &titre, const wxPoint &position, const wxSize &taille,
           long style);
  ~GUIFrame() override;

protected:
  wxStaticBitmap *imagesetup;
  wxStaticText *textetitre;
  wxStaticText *texteannees;
  wxButton *boutonaide;
  wxButton *boutonjouer;
  wxButton *boutonpreferences;
  wxButton *boutonweb;
  wxStaticBitmap *imagegauche;
  wxHyperlinkCtrl *lienweb;
  wxStaticBitmap *imagedroite;
  cellule *messages;
  int langue;

  virtual void OnClose(wxCloseEvent &event) { event.Skip(); }
  virtual void OnHelp(wxCommandEvent &event) { event.Skip(); }
  virtual void OnPlay(wxCommandEvent &event) { event.Skip(); }
  virtual void OnPreferences(wxCommandEvent &event) { event.Skip(); }
  virtual void OnWebSite(wxCommandEvent &event) { event.Skip(); }

private:
  // Non-virtual trampolines: the events reach the overridden handlers.
  void fermer(wxCloseEvent &e) { OnClose(e); }
  void aide(wxCommandEvent &e) { OnHelp(e); }
  void jouer(wxCommandEvent &e) { OnPlay(e); }
  void preferences(wxCommandEvent &e) { OnPreferences(e); }
  void web(wxCommandEvent &e) { OnWebSite(e); }
};

class Verbolix_DemoFrame : public GUIFrame {
public:
  explicit Verbolix_DemoFrame(wxWindow *parent);

protected:
  void OnClose(wxCloseEvent &event) override;
  void OnHelp(wxCommandEvent &event) override;
  void OnPlay(wxCommandEvent &event) override;
  void OnPreferences(wxCommandEvent &event) override;
  void OnWebSite(wxCommandEvent &event) override;
};

class Verbolix_DemoApp : public wxApp {
public:
  bool OnInit() override;

private:
  Verbolix_DemoFrame *cadre = nullptr;
};

// The shell commands of the help and web buttons for a language number: fixed
// text and the number in decimal only.
std::string commandeaide(int langue);
std::string adresseweb(int langue);
std::string commandeweb(int langue);
