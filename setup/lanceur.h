// The launcher: language question on first use, then a window with four
// buttons (help, play, preferences, web site) and a link to the maker.
#pragma once

#include <wx/wx.h>

#include <string>

struct cellule;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;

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
  // The web link; without an override the toolkit opens its address.
  virtual void OnHomePage(wxHyperlinkEvent &event);

private:
  // Non-virtual trampolines: the events reach the overridden handlers.
  void fermer(wxCloseEvent &e) { OnClose(e); }
  void aide(wxCommandEvent &e) { OnHelp(e); }
  void jouer(wxCommandEvent &e) { OnPlay(e); }
  void preferences(wxCommandEvent &e) { OnPreferences(e); }
  void web(wxCommandEvent &e) { OnWebSite(e); }
  void accueil(wxHyperlinkEvent &e) { OnHomePage(e); }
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
  void OnHomePage(wxHyperlinkEvent &event) override;

private:
  // quoi: the message that names what failed.
  void lancer(const std::string &commande, int quoi);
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
std::string commandeweb(int langue);
// The game's home page shipped in the data directory, and the command that
// opens it.
std::string pageaccueil(int langue);
std::string commandeaccueil(int langue);

// What a command run from the launcher gave: its exit status (127 when the
// shell found no such program, 128 + n after signal n, -1 when it could not
// be run) and the last non-blank line it printed.
struct resultatcommande {
  int etat = 0;
  std::string derniereligne;
};
resultatcommande executer(const std::string &commande);
