/*
 * Stands in for a publisher by answering its requests locally and drawing adverts and dialogs as
 * one overlay in a scene of its own. Requests that show something go through open(), which first
 * calls close(), so there is at most one overlay and one stored rewarded listener. frameUpdate()
 * then runs the timed kinds down and closes them, while a dialog stays until its button is
 * pressed. Answers to listeners go through deliver(), so they run from the queue in a later step
 * and not inside the request.
 */
#include "platform/services/DesktopPublisherSdk.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace platform {

namespace {
const Color kBackdrop{0.05f, 0.06f, 0.08f, 0.8f};
const Color kPanel{0.97f, 0.96f, 0.93f, 1};
const Color kInk{0.15f, 0.16f, 0.2f, 1};
const Color kAccent{0.25f, 0.55f, 0.85f, 1};

GameObject& uiObject(Scene& scene, const char* name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 position, Vec2 size) {
  GameObject& object = scene.createObject(name, &parent);
  object.setLayer(kUiLayer);
  auto& rect = object.addComponent<UiRect>();
  rect.setAnchors(anchorMin, anchorMax);
  rect.setAnchoredPosition(position);
  rect.setSize(size);
  return object;
}

// The label is no raycast target, because text laid over the Close button could otherwise take the
// press meant for the button.
UiText& addText(GameObject& object, const std::string& text, float size, const Color& color) {
  auto& label = object.addComponent<UiText>();
  // It has Latin glyphs too, so one font serves every text of the overlay.
  label.setFontPath(UiText::kCjkFont);
  label.setText(text);
  label.setFontSize(size);
  label.setColor(color);
  label.setRaycastTarget(false);
  return label;
}
}  // namespace

DesktopPublisherSdk::DesktopPublisherSdk(Engine& engine, MainThreadQueue& queue)
    : PublisherSdk(queue), engine_(engine) {}

void DesktopPublisherSdk::initialise(InitialiseListener listener) {
  log::info("publisher (desktop): initialise");
  // Always succeeds, so `failed` is never called; the user's token is empty.
  deliver(listener.initialised, PublisherUser{"desktop", "Desktop player", ""});
}

void DesktopPublisherSdk::requestContactInfo(ContactListener listener) {
  log::info("publisher (desktop): contact information");
  deliver(listener.succeeded, std::string("desktop build: no publisher contact"));
}

void DesktopPublisherSdk::showPrivacyPolicy() {
  log::info("publisher (desktop): privacy policy");
  open(Showing::Dialog, "隐私政策 Privacy policy",
       "This desktop build collects nothing\nand sends nothing anywhere.\nProgress stays on this computer.", 0);
}

void DesktopPublisherSdk::showCustomerService(const std::string& title, const std::string& message) {
  log::info("publisher (desktop): customer-service dialog \"" + title + "\"");
  open(Showing::Dialog, title, message, 0);
}

void DesktopPublisherSdk::showBanner() { log::info("publisher (desktop): banner"); }

void DesktopPublisherSdk::showInterstitial() {
  log::info("publisher (desktop): interstitial");
  open(Showing::Interstitial, "Advert", "(a publisher's advert would show here)", kInterstitialSeconds);
}

void DesktopPublisherSdk::showRewardedVideo(RewardedListener listener) {
  log::info("publisher (desktop): rewarded video");
  open(Showing::Rewarded, "Advert", "", kRewardedSeconds);
  // Stored only after open(), whose close() empties rewarded_; set earlier, the listener would be
  // lost and the advert would end without reporting completion.
  rewarded_ = std::move(listener);
  deliver(rewarded_.loaded);
  showCountdown();
}

void DesktopPublisherSdk::showExitDialog() { log::info("publisher (desktop): exit dialog"); }

// Dialogs return early, so their zero seconds never close them. For an interstitial of 2 seconds
// and frames of 0.5, remaining_ reaches 0 on the fourth frame and the overlay closes there.
void DesktopPublisherSdk::frameUpdate(float dt) {
  if (showing_ != Showing::Rewarded && showing_ != Showing::Interstitial) return;
  remaining_ -= dt;
  if (remaining_ > 0) {
    if (showing_ == Showing::Rewarded) showCountdown();
    return;
  }
  // Must come before close(), which clears rewarded_; the queued task holds its own copy of the
  // callback, so it survives the clearing.
  if (showing_ == Showing::Rewarded) deliver(rewarded_.completed);
  close();
}

// Returns 0 during an advert so the loop does not rest and remaining_ keeps falling; a dialog has
// no clock and rests as usual.
double DesktopPublisherSdk::restFor() const {
  if (showing_ == Showing::Rewarded || showing_ == Showing::Interstitial) return 0;
  return EngineSystem::restFor();
}

bool DesktopPublisherSdk::overlayShowing() const {
  const GameObject* root = overlay_.get();
  return root && !root->destroyed();
}

void DesktopPublisherSdk::showCountdown() {
  // Rounds up, so 4.2 seconds left reads "5 s", and 0 is never shown because frameUpdate() calls
  // this only while time remains.
  if (body_) body_->setText("Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_))) + " s");
}

// Created and finished on first use, then found by name for later overlays.
Scene& DesktopPublisherSdk::overlayScene() {
  if (Scene* scene = engine_.findScene(kOverlayScene)) return *scene;
  Scene& scene = engine_.newScene(kOverlayScene);
  engine_.finishScene(scene);
  return scene;
}

void DesktopPublisherSdk::open(Showing what, const std::string& title, const std::string& body, float seconds) {
  // A new overlay replaces the old one; an advert cut short that way never completes.
  close();
  Scene& scene = overlayScene();
  GameObject& root = scene.createObject("Overlay");
  root.setLayer(kUiLayer);
  root.addComponent<Canvas>().setMatchWidthOrHeight(0.5f);
  // The backdrop takes every press, so nothing under the overlay is touched.
  GameObject& backdrop = uiObject(scene, "Backdrop", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  backdrop.addComponent<UiImage>().setColor(kBackdrop);
  GameObject& panel = uiObject(scene, "Panel", backdrop, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 620});
  panel.addComponent<UiImage>().setColor(kPanel);
  addText(uiObject(scene, "Title", panel, {0, 1}, {1, 1}, {0, -90}, {-60, 110}), title, 64, kInk);
  body_ = refTo(&addText(uiObject(scene, "Body", panel, {0, 0}, {1, 1}, {0, 10}, {-80, -260}), body, 40, kInk));
  if (what == Showing::Dialog) {
    GameObject& button = uiObject(scene, "Close", panel, {0.5f, 0}, {0.5f, 0}, {0, 90}, {320, 110});
    button.addComponent<UiImage>().setColor(kAccent);
    // Only dialogs get a button; an advert has no way to be dismissed here and ends by its timer
    // or by being replaced.
    closeClick_ = button.addComponent<UiButton>().onClick.connect([this] { close(); });
    addText(uiObject(scene, "Label", button, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "关闭 Close", 44, {1, 1, 1, 1});
  }
  overlay_ = refTo(&root);
  showing_ = what;
  remaining_ = seconds;
}

// Harmless with no overlay up, which open() relies on. Clearing rewarded_ is what keeps a replaced
// advert from completing.
void DesktopPublisherSdk::close() {
  if (GameObject* root = overlay_.get()) root->destroy();
  overlay_.reset();
  body_.reset();
  rewarded_ = {};
  showing_ = Showing::Nothing;
}

}  // namespace platform
