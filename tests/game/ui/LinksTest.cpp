/*
 * Runs the path from a links file to an opened address: LinkSettings reads the JSON and refuses
 * values of the wrong form, the menu draws a button only for a link that is set, and LinkOpener
 * checks the text again before an address reaches the system services. The services and the log
 * are recorded, so most tests compare whole lists of calls or lines, which catches an extra one as
 * well as a missing one. Two further tests press the menu's window and quit buttons.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/ui/GoToWishlist.hpp"
#include "game/ui/Info.hpp"
#include "game/ui/LinkOpener.hpp"
#include "game/ui/LinkSettings.hpp"
#include "game/ui/MoreGames.hpp"
#include "game/ui/Rate.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiRect.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/core/ScopedAssetsRoot.hpp"

namespace game::testing {
namespace {

using Calls = std::vector<std::string>;

// The stream is a temporary, so it is flushed and closed at the end of its statement, and the text
// is on disk before the path is handed to LinkSettings.
std::filesystem::path writeLinks(const TempFolder& folder, const std::string& text) {
  const auto file = folder.path() / "links.json";
  std::ofstream(file) << text;
  return file;
}

TEST(LinksTest, RateOpensExactlyTheStorePageOfItsId) {
  TestWorld world{phoneMenu()};
  world.frame();
  // With no rate id in the links file the button is not drawn, so the test sets the id on the
  // component and calls it directly instead of tapping.
  Rate& rate = *world.object("Rate").getComponent<Rate>();
  rate.PlayStoreRateId = "com.example.tether_2";
  rate.Open();
  EXPECT_EQ(world.services.calls(), (Calls{"openUrl market://details?id=com.example.tether_2"}));
}

// They could never work: the open menu does not draw them, and its icons close up.
TEST(LinksTest, EmptyLinksFileLeavesTheLinkButtonsOut) {
  TestWorld world{phoneMenu()};
  world.frame();
  // The menu is opened first because a closed one hides its buttons whatever the links say, and
  // the checks below would then prove nothing.
  world.tapUi("Menu");
  world.frame();
  EXPECT_FALSE(world.object("Rate").activeInHierarchy());
  EXPECT_FALSE(world.object("More Games").activeInHierarchy());
  // Quit, the last icon, takes the first free place after Customer Service.
  const platform::Rect service = world.object("Customer Service").getComponent<platform::UiRect>()->screenRect();
  const platform::Rect quit = world.object("Quit").getComponent<platform::UiRect>()->screenRect();
  // Same row to within a pixel, and further right: More Games and Rate hold no gap between the
  // two.
  EXPECT_NEAR(quit.y, service.y, 1);
  EXPECT_GT(quit.x, service.x);
  EXPECT_TRUE(world.services.calls().empty());
}

TEST(LinksTest, LinksFromTheSettingsFileOpenFromTheirButtons) {
  TestWorld world{phoneMenu()};
  // The system is added before the first frame, so this file's links are in place when the menu
  // first runs.
  world.engine.addSystem<LinkSettings>(writeLinks(world.folder, R"({"storeId": "Maker.Games", "rateId": "com.x.y",
      "makerPage": "https://maker.example/", "desktopStorePage": "https://store.example/app/1"})"));
  world.frame();
  world.tapUi("Menu");
  world.tapUi("Rate");
  world.tapUi("More Games");
  // These two components are called directly on a bare object, with no button involved. Info takes
  // the maker page and GoToWishlist the desktop store page.
  platform::GameObject& info = world.main.createObject("Info");
  info.addComponent<Info>().OpenPage();
  info.addComponent<GoToWishlist>().onPointerPressed();
  // The list keeps the order of the presses. Rate and More Games use the same market address form
  // and differ only in the id: rateId for the first, storeId for the second.
  EXPECT_EQ(world.services.calls(),
            (Calls{"openUrl market://details?id=com.x.y", "openUrl market://details?id=Maker.Games",
                   "openUrl https://maker.example/", "openUrl https://store.example/app/1"}));
}

// No LinkSettings system is added to this engine, so Of has to find the links through the assets
// root.
TEST(LinksTest, TheAssetsLinksFileFollowsALaterAssetsRoot) {
  const TempFolder first, second;
  for (const auto& [folder, page] : {std::pair{&first, "https://first.example/"}, {&second, "https://second.example/"}}) {
    std::filesystem::create_directories(folder->path() / "config");
    std::ofstream(folder->path() / "config" / "links.json") << "{\"makerPage\": \"" << page << "\"}";
  }
  const platform::Engine engine;
  platform::ScopedAssetsRoot root(first.path());
  EXPECT_EQ(LinkSettings::Of(engine).makerPage, "https://first.example/");
  root.set(second.path());
  EXPECT_EQ(LinkSettings::Of(engine).makerPage, "https://second.example/");
  // Going back to the first root matters too: a value kept from the previous read would still give
  // the second page here.
  root.set(first.path());
  EXPECT_EQ(LinkSettings::Of(engine).makerPage, "https://first.example/");
}

TEST(LinksTest, ValuesOfTheWrongFormAreRefusedWithOneLineEach) {
  TempFolder folder;
  // The capture must exist before LinkSettings is built, since the constructor is what writes the
  // lines.
  platform::log::Capture log;
  const LinkSettings links(writeLinks(folder, R"({"storeId": "a&b=c", "rateId": "ok.id",
      "makerPage": "http://plain.example", "desktopStorePage": "javascript:void"})"));
  // A refused value ends up as an empty string, the same as a link that was not given, and does
  // not spoil its neighbours: rateId survives between two bad ones.
  EXPECT_EQ(links.storeId, "");
  EXPECT_EQ(links.rateId, "ok.id");
  EXPECT_EQ(links.makerPage, "");
  EXPECT_EQ(links.desktopStorePage, "");
  // Three of the four values are bad, so three lines: one for the id holding & and =, and one for
  // each address that is not https.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("\"storeId\""));
}

TEST(LinksTest, BrokenFileGivesOneLineAndNoLinks) {
  TempFolder folder;
  platform::log::Capture log;
  // The text stops after the key, so the JSON cannot be parsed at all. That is one line naming the
  // file, not one for each value.
  const LinkSettings links(writeLinks(folder, "{\"storeId\": "));
  EXPECT_EQ(links.storeId, "");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("links.json"));
}

// A folder or a named pipe in the file's place is read as neither: one line, and no links.
TEST(LinksTest, AFolderOrPipeInPlaceOfTheFileGivesOneLineAndNoLinks) {
  for (bool pipe : {false, true}) {
    // A fresh folder on each pass lets the directory and the pipe take the same file name.
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "links.json";
    // Node's in-memory files (the browser build's tests) make a plain file instead.
    if (pipe && (::mkfifo(file.c_str(), 0644) != 0 || !std::filesystem::is_fifo(file))) continue;
    if (!pipe) std::filesystem::create_directory(file);
    platform::log::Capture log;
    // Opening a pipe for reading normally waits for a writer, and none exists here. The kind of
    // file must therefore be checked before it is read, or this line would hang.
    const LinkSettings links(file);
    EXPECT_EQ(links.storeId, "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"error: " + file.string() + ": cannot be read (" +
                                                    (pipe ? "not a regular file" : "Is a directory") +
                                                    "); the link buttons stay off"});
  }
}

// Each text goes through both checks. No case passes both, and several pass neither.
struct AddressCase {
  std::string text;
  bool storeId;
  bool secure;
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, OnlyStoreIdsAndSecureAddressesPass) {
  EXPECT_EQ(LinkOpener::IsStoreId(GetParam().text), GetParam().storeId);
  EXPECT_EQ(LinkOpener::IsSecureAddress(GetParam().text), GetParam().secure);
}

INSTANTIATE_TEST_SUITE_P(Forms, Addresses,
                         ::testing::Values(AddressCase{"com.maker.game", true, false},
                                           AddressCase{"Maker_Games.2", true, false}, AddressCase{"", false, false},
                                           AddressCase{"id&x=1", false, false}, AddressCase{"a b", false, false},
                                           AddressCase{"https://maker.example/page", false, true},
                                           AddressCase{"https://", false, false},
                                           AddressCase{"http://maker.example", false, false},
                                           AddressCase{"https://a.example/x y", false, false},
                                           AddressCase{"file:///etc/passwd", false, false},
                                           AddressCase{"https://a.example/p?q=1&r=(2);s=*+$,!'@:#f~_-.", false, true},
                                           AddressCase{"https://[::1]:8443/a%2Fb", false, true},
                                           AddressCase{"https://a.example/\"onclick", false, false},
                                           AddressCase{"https://a.example/<b>", false, false},
                                           AddressCase{"https://a.example/a\\b", false, false},
                                           AddressCase{"https://a.example/{x}|^`", false, false},
                                           AddressCase{"https://a.example/\xc3\xbc", false, false},
                                           AddressCase{"https://a.example/a\nb", false, false},
                                           AddressCase{"https://a.example/%zz", false, false},
                                           AddressCase{"https://a.example/%2", false, false},
                                           AddressCase{"https://a.example/" + std::string(1982, 'x'), false, true},
                                           AddressCase{"https://a.example/" + std::string(1983, 'x'), false, false}));

// The openers check their argument themselves, so text that never went through LinkSettings is
// refused as well.
TEST(LinksTest, OpeningAnIdOfTheWrongFormOpensNothing) {
  TestWorld world{phoneMenu()};
  platform::log::Capture log;
  LinkOpener::OpenStorePage(world.engine, "x&referrer=evil");
  LinkOpener::OpenSecurePage(world.engine, "http://maker.example");
  LinkOpener::OpenStorePage(world.engine, "id\nerror: forged");
  LinkOpener::OpenSecurePage(world.engine, "https://a.example/\"\r\n\xff");
  EXPECT_TRUE(world.services.calls().empty());
  // The refused text is quoted with its quotes, line breaks and odd bytes escaped. Without that,
  // the line break in the third id would start a log line of its own reading "error: forged". Four
  // calls give exactly four lines.
  EXPECT_EQ(log.lines(),
            (Calls{"error: store link not opened: \"x&referrer=evil\" is not a store id",
                   "error: web link not opened: \"http://maker.example\" is not a secure web address",
                   "error: store link not opened: \"id\\nerror: forged\" is not a store id",
                   "error: web link not opened: \"https://a.example/\\\"\\r\\n\\xFF\" is not a secure web "
                   "address"}));
}

TEST(FullscreenAndQuitTest, TwoFullScreenPressesReturnTheWindowToItsFirstState) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  // The starting state is read, not assumed, so the test holds whether the window begins full
  // screen or not. The menu stays open between the two presses, so it needs no second opening.
  const bool first = world.services.isFullscreen();
  world.tapUi("Full Screen");
  EXPECT_NE(world.services.isFullscreen(), first);
  world.tapUi("Full Screen");
  EXPECT_EQ(world.services.isFullscreen(), first);
}

TEST(FullscreenAndQuitTest, QuitButtonQuits) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  world.tapUi("Quit");
  EXPECT_TRUE(world.services.quitRequested());
}

}  // namespace
}  // namespace game::testing
