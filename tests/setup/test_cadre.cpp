// The launcher window built in this process on a private X display: its
// labels for every language, its title, size, link and pictures, and no
// toolkit assertion on the way.
#include "ecran.h"
#include "fichiers.h"
#include "lanceur.h"

#include <wx/hyperlink.h>

// The toolkit keeps its caches until the process ends; those are not leaks
// of ours, and this program checks none.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

std::vector<std::string> assertions;

void surassertion(const wxString &fichier, int ligne, const wxString &, const wxString &condition,
                  const wxString &message) {
  assertions.push_back((fichier + ":" + std::to_string(ligne) + " " + condition + " " + message).ToStdString());
}

struct Vue {
  std::vector<std::string> boutons;
  std::string titre, lien, adresse;
  int largeur = 0, hauteur = 0, images = 0;
};

// What the window shows, read from its controls in creation order.
Vue regarder(wxFrame *cadre) {
  Vue v;
  v.titre = cadre->GetTitle().ToStdString(wxConvUTF8);
  cadre->GetSize(&v.largeur, &v.hauteur);
  for (wxWindow *w : cadre->GetChildren()) {
    if (auto *b = dynamic_cast<wxButton *>(w)) v.boutons.push_back(b->GetLabel().ToStdString(wxConvUTF8));
    if (auto *h = dynamic_cast<wxHyperlinkCtrl *>(w)) {
      v.lien = h->GetLabel().ToStdString(wxConvUTF8);
      v.adresse = h->GetURL().ToStdString();
    }
    if (dynamic_cast<wxStaticBitmap *>(w) != nullptr) ++v.images;
  }
  return v;
}

class LauncherFrame : public ::testing::Test {
protected:
  static Ecran *ecran;
  static std::string d;
  static bool demarre;

  void SetUp() override {
    if (!demarre) GTEST_SKIP() << "no toolkit";
  }

  static void SetUpTestSuite() {
    ecran = new Ecran;
    ASSERT_TRUE(ecran->demarrer());
    ::setenv("DISPLAY", ecran->nom.c_str(), 1);
    char modele[] = "cadre-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    d = modele;
    ASSERT_EQ(::chdir(d.c_str()), 0); // the launcher works in its data directory
    ::mkdir("texte", 0755);
    ::mkdir("public", 0755);
    wxSetAssertHandler(surassertion);
    static int argc = 1;
    static char nom[] = "test_launcherframe";
    static char *argv[] = {nom, nullptr};
    wxApp::SetInstance(new wxApp);
    demarre = wxEntryStart(argc, argv);
    ASSERT_TRUE(demarre);
    wxTheApp->CallOnInit();
  }

  static void TearDownTestSuite() {
    if (demarre) wxEntryCleanup();
    if (::chdir("..") == 0) {
      EXPECT_EQ(std::system(("rm -rf " + d).c_str()), 0);
    }
    delete ecran;
  }

  Vue cadrepour(int langue) {
    stocker("texte/Verbolix.prefs", std::to_string(langue) + " 2 1 0\n", cleprefs);
    auto *cadre = new Verbolix_DemoFrame(nullptr);
    cadre->Show(true);
    wxTheApp->ProcessPendingEvents();
    Vue v = regarder(cadre);
    cadre->Destroy();
    wxTheApp->ProcessPendingEvents();
    return v;
  }
};
Ecran *LauncherFrame::ecran = nullptr;
bool LauncherFrame::demarre = false;
std::string LauncherFrame::d;

} // namespace

TEST_F(LauncherFrame, ButtonsCarryTheLabelsOfTheStoredLanguage) {
  std::string donnees = std::getenv("VERBOLIX_DATA_DIR") != nullptr ? std::getenv("VERBOLIX_DATA_DIR") : "";
  std::ofstream("texte/verbx.msg", std::ios::binary) << lire(donnees + "/texte/verbx.msg");
  using B = std::vector<std::string>;
  struct Cas {
    int langue;
    B boutons;
  } cas[] = {
      {0, {"Aide", "Jouer", "Préférences", "Site web"}},      {1, {"Help", "Play", "Preferences", "Website"}},
      {3, {"Hilfe", "Spielen", "Einstellungen", "Webseite"}}, {5, {"Hjälp", "Spela", "Inställningar", "Webbplats"}},
      {6, {"Справка", "Играть", "Настройки", "Веб-сайт"}},    {9, {"Súgó", "Játék", "Beállítások", "Weboldal"}},
      {10, {"Ajuda", "Jogar", "Preferências", "Site"}},
      // A stored language the launcher does not have: the fallback, English.
      {42, {"Help", "Play", "Preferences", "Website"}}};
  const std::string liens[] = {"Page d'accueil de Verbolix",
                               "Verbolix home page",
                               "",
                               "Verbolix-Startseite",
                               "",
                               "Verbolix startsida",
                               "Домашняя страница Verbolix",
                               "",
                               "",
                               "A Verbolix kezdőlapja",
                               "Página inicial do Verbolix"};
  for (const auto &c : cas) {
    Vue v = cadrepour(c.langue);
    EXPECT_EQ(v.boutons, c.boutons) << c.langue;
    EXPECT_EQ(v.lien, liens[c.langue < 11 ? c.langue : 1]) << c.langue;
    EXPECT_EQ(v.titre, "Verbolix 1.0");
    EXPECT_EQ(v.largeur, 514);
    EXPECT_EQ(v.hauteur, 416);
    // The link: the game's own home page of the data directory.
    // (English for a language without a page.)
    EXPECT_EQ(v.adresse, "texte/vblx_accueil" + std::to_string(c.langue < 11 ? c.langue : 1) + ".html");
    EXPECT_EQ(v.images, 3); // present even when the pictures are not
  }
  // Every language of the file has its four labels, none empty.
  for (int langue = 0; langue < 11; ++langue) {
    Vue v = cadrepour(langue);
    ASSERT_EQ(v.boutons.size(), 4u);
    for (const auto &b : v.boutons) EXPECT_FALSE(b.empty()) << langue;
  }
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}

TEST_F(LauncherFrame, WithoutMessageFileTheButtonsAreEmpty) {
  std::remove("texte/verbx.msg");
  Vue v = cadrepour(3);
  EXPECT_EQ(v.boutons, (std::vector<std::string>{"", "", "", ""}));
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}

// How the launcher window breaks its layout: a control outside the client
// area, smaller than its label needs, or over another one.
std::vector<std::string> defautsdisposition(wxFrame *cadre) {
  std::vector<std::string> d;
  const wxRect fenetre(wxPoint(0, 0), cadre->GetClientSize());
  struct Place {
    std::string quoi;
    wxRect r;
  };
  std::vector<Place> places;
  for (wxWindow *w : cadre->GetChildren()) {
    std::string quoi = w->GetLabel().ToStdString(wxConvUTF8);
    if (dynamic_cast<wxStaticBitmap *>(w) != nullptr) quoi = "picture";
    const wxRect r = w->GetRect();
    const wxSize voulu = w->GetBestSize();
    const std::string ou = std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                           std::to_string(r.height);
    if (!fenetre.Contains(r))
      d.push_back(quoi + " at " + ou + " outside " + std::to_string(fenetre.width) + "x" +
                  std::to_string(fenetre.height));
    if (r.width < voulu.x || r.height < voulu.y)
      d.push_back(quoi + " at " + ou + " cut (needs " + std::to_string(voulu.x) + "x" + std::to_string(voulu.y) + ")");
    for (const Place &p : places)
      if (p.r.Intersects(r)) d.push_back(p.quoi + " and " + quoi + " overlap");
    places.push_back({quoi, r});
  }
  return d;
}

// A message line as the build writes it: language, number, byte length, text.
std::string lignemessage(int langue, int numero, const std::string &texte) {
  char tete[10];
  std::snprintf(tete, sizeof tete, "%02d%04d%03zu", langue, numero, texte.size());
  return tete + texte + "\n";
}

// The launcher keeps its fixed size (514 x 416) and lays its controls out
// in it: in every language each control gets at least the size its label
// needs, stays inside the window and covers no other. The Russian, Polish
// and Hungarian windows are kept as pictures (launcher-ru.png, -pl, -hu).
// A label too long for the window is caught.
TEST_F(LauncherFrame, EveryControlFitsTheWindowInEveryLanguage) {
  std::string donnees = std::getenv("VERBOLIX_DATA_DIR") != nullptr ? std::getenv("VERBOLIX_DATA_DIR") : "";
  const std::string fichier = lire(donnees + "/texte/verbx.msg");
  std::ofstream("texte/verbx.msg", std::ios::binary) << fichier;
  ::mkdir("images", 0755);
  for (const char *image : {"images/setup.png", "images/verbx_enn1.png", "images/verbx_enn3.png"})
    if (existe(donnees + "/" + image)) std::ofstream(image, std::ios::binary) << lire(donnees + "/" + image);
  const char *const codes[] = {"fr", "en", "it", "de", "es", "sv", "ru", "la", "pl", "hu", "pt"};
  auto regarderlangue = [&](int langue, bool photo) {
    stocker("texte/Verbolix.prefs", std::to_string(langue) + " 2 1 0\n", cleprefs);
    auto *cadre = new Verbolix_DemoFrame(nullptr);
    cadre->Show(true);
    wxTheApp->ProcessPendingEvents();
    std::vector<std::string> d = defautsdisposition(cadre);
    if (photo) {
      cadre->Update();
      wxTheApp->Yield(true);
      ecran->capture(std::string("../launcher-") + codes[langue] + ".png");
    }
    cadre->Destroy();
    wxTheApp->ProcessPendingEvents();
    return d;
  };
  for (int langue = 0; langue < 11; ++langue) {
    const std::vector<std::string> d = regarderlangue(langue, langue == 6 || langue == 8 || langue == 9);
    for (const std::string &x : d) ADD_FAILURE() << codes[langue] << ": " << x;
  }
  // English with a play label and a link label far wider than the window.
  std::ofstream("texte/verbx.msg", std::ios::binary)
      << lignemessage(1, 1, "Help") << lignemessage(1, 2, std::string(90, 'W')) << lignemessage(1, 3, "Prefs")
      << lignemessage(1, 4, "Web") << lignemessage(1, 5, "Verbolix " + std::string(60, 'W'));
  const std::vector<std::string> d = regarderlangue(1, false);
  auto dit = [&](const std::string &morceau) {
    for (const std::string &x : d)
      if (x.find(morceau) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(dit(std::string(90, 'W') + " at")) << "the long button is not reported";
  EXPECT_TRUE(dit("Verbolix WWW")) << "the long link is not reported";
  std::ofstream("texte/verbx.msg", std::ios::binary) << fichier;
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}
