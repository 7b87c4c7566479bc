// Acts on a modal screen once it is up: the test's code runs inside the
// screen's own event loop, the way a player's clicks would. A modal window
// running its own event loop that nothing in the test waits for fails the test
// at once and is closed, so a wrong screen can never block a test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace turvel {

/// The longest a test waits for a screen or an event before it fails: far
/// beyond what a slow build on a loaded machine needs, and well within a
/// test's time limit.
inline constexpr int kScreenWaitMs = 60'000;

namespace modal_driver_detail {

/// How often waits and the guard look at the windows.
inline constexpr int kPollMs = 10;

/// Whether a window is of one of the kinds a test expects.
using WindowKind = std::function<bool(QWidget*)>;

template <typename... Windows>
WindowKind KindOf() {
  return [](QWidget* window) { return ((qobject_cast<Windows*>(window) != nullptr) || ...); };
}

/// A screen the running test waits for.
struct ScreenWait {
  QTimer Poller;                            ///< looks for the screen every kPollMs
  std::string Screen;                       ///< the screen's class, for the failure message
  WindowKind Fits;                          ///< whether a window is the awaited screen
  std::source_location Where;               ///< the WhenShown call
  int TriesLeft = kScreenWaitMs / kPollMs;  ///< polls before giving up: kScreenWaitMs at least
  bool Done = false;                        ///< the screen showed, or the wait gave up
};

/// The screen waits of the running test, and its guard against modal windows
/// nobody expects. A test listener ends the waits when the test ends: a screen
/// that never showed fails the test, and no poller lives on to act on a later
/// test's screen.
class ScreenWaits final : public testing::EmptyTestEventListener {
 public:
  static ScreenWaits& Instance() {
    static ScreenWaits* const waits = [] {
      auto* listener = new ScreenWaits;  // owned by GoogleTest's list of listeners
      testing::UnitTest::GetInstance()->listeners().Append(listener);
      return listener;
    }();
    return *waits;
  }

  ScreenWait& Add() { return *waits_.emplace_back(std::make_unique<ScreenWait>()); }

  /// A window a wait acted on: expected for as long as it stays up.
  void Acted(QWidget* window) { acted_.emplace_back(window); }

  /// Lets windows of `kind` open until the returned handle is given back.
  std::list<WindowKind>::iterator Allow(WindowKind kind) { return allowed_.insert(allowed_.end(), std::move(kind)); }
  void Disallow(std::list<WindowKind>::iterator allowance) { allowed_.erase(allowance); }

  void Finish() {
    for (const auto& wait : waits_) {
      if (!wait->Done) {
        ADD_FAILURE_AT(wait->Where.file_name(), static_cast<int>(wait->Where.line()))
            << "the screen " << wait->Screen << " never showed during the test";
      }
    }
    waits_.clear();
    acted_.clear();
  }

  // The guard needs the test program's QApplication, made before any test starts.
  void OnTestStart(const testing::TestInfo&) override {
    if (!guard_) {
      guard_ = std::make_unique<QTimer>();
      QObject::connect(guard_.get(), &QTimer::timeout, [this] { Guard(); });
      closings_ = std::make_unique<ModalClosings>(*this);
      QApplication::instance()->installEventFilter(closings_.get());
    }
    guard_->start(kPollMs);
  }

  // Listeners added later hear of a test's end earlier: this one fails the
  // test before the result is printed.
  void OnTestEnd(const testing::TestInfo&) override {
    Finish();
    if (guard_) guard_->stop();
    suspect_ = nullptr;
  }

 private:
  /// Tells the guard each time a window hides: a modal screen, or a popup that
  /// ran an event loop of its own while it showed.
  class ModalClosings final : public QObject {
   public:
    explicit ModalClosings(ScreenWaits& waits) : waits_(waits) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) waits_.suspect_ = nullptr;
      }
      return false;
    }

   private:
    ScreenWaits& waits_;  ///< the guard told
  };

  /// Whether the test waits for `window`, acted on it, or lets its kind open.
  bool Expected(QWidget* window) {
    std::erase_if(acted_, [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); });
    return std::any_of(acted_.begin(), acted_.end(), [window](const QPointer<QWidget>& w) { return w == window; }) ||
           std::any_of(waits_.begin(), waits_.end(),
                       [window](const auto& wait) { return !wait->Done && wait->Fits(window); }) ||
           std::any_of(allowed_.begin(), allowed_.end(), [window](const WindowKind& kind) { return kind(window); });
  }

  /// Fails the test on a modal window it did not expect, naming the window by
  /// its caption, class and first texts, and closes it. Only a window shown
  /// with exec() can block the test: outside every event loop the modal
  /// window up is one the test showed itself, and is left alone. A window the
  /// test showed itself is also on top for a moment while a screen above it
  /// closes and that screen's event loop ends: a poll due then runs before the
  /// loop returns, the more often the slower the machine. A window is judged
  /// only once it has stayed on top for kSightings polls with no window
  /// closing in between; the polls of those closing moments never add up,
  /// however many screens a test opens and closes above its own window.
  void Guard() {
    QWidget* modal = QApplication::activeModalWidget();
    if (QThread::currentThread()->loopLevel() == 0 || modal == nullptr || !modal->isVisible() || Expected(modal)) {
      suspect_ = nullptr;
      return;
    }
    if (modal != suspect_) {
      suspect_ = modal;
      sightings_ = 0;
    }
    if (++sightings_ < kSightings) return;
    suspect_ = nullptr;
    std::string says;
    int shown = 0;
    for (const QLabel* label : modal->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty() || ++shown > 5) continue;
      says += (says.empty() ? "" : " | ") + label->text().toStdString();
    }
    std::string awaited;
    for (const auto& wait : waits_) {
      if (wait->Done) continue;
      awaited += (awaited.empty() ? "" : ", ") + wait->Screen + " (" + wait->Where.file_name() + ":" +
                 std::to_string(wait->Where.line()) + ")";
    }
    ADD_FAILURE() << "an unexpected window \"" << modal->windowTitle().toStdString() << "\" ("
                  << modal->metaObject()->className() << ") opened; it says: " << (says.empty() ? "nothing" : says)
                  << "; awaited: " << (awaited.empty() ? "no screen" : awaited) << ". It was closed.";
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    if (modal->isVisible()) modal->hide();
  }

  std::vector<std::unique_ptr<ScreenWait>> waits_;  // this test's waits, in the order they began
  std::vector<QPointer<QWidget>> acted_;            // the windows this test's waits acted on
  std::list<WindowKind> allowed_;                   // kinds of window the test's own code closes
  std::unique_ptr<QTimer> guard_;                   // looks for an unexpected modal window every kPollMs
  std::unique_ptr<ModalClosings> closings_;         // ends the sightings when a window hides
  static constexpr int kSightings = 10;             // polls a window stays on top before it is judged
  QPointer<QWidget> suspect_;                       // the unexpected window on top since the last modal closing
  int sightings_ = 0;                               // the polls in a row it has been on top
};

}  // namespace modal_driver_detail

/// Runs `act` on the next modal window that opens of type T once it is the
/// active window, polling every kPollMs, so a test can click inside a screen shown with exec(). The test
/// fails when the screen has not shown within kScreenWaitMs or by the end of the test;
/// the wait never outlives its test.
template <typename T>
void WhenShown(std::function<void(T&)> act, std::source_location where = std::source_location::current()) {
  modal_driver_detail::ScreenWaits& waits = modal_driver_detail::ScreenWaits::Instance();
  modal_driver_detail::ScreenWait& wait = waits.Add();
  wait.Screen = T::staticMetaObject.className();
  wait.Fits = modal_driver_detail::KindOf<T>();
  wait.Where = where;
  QObject::connect(&wait.Poller, &QTimer::timeout, [&waits, &wait, act = std::move(act)] {
    // A player clicks a screen that has come up and taken the focus; under
    // load the activation can follow the showing by a few polls.
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        modal && modal->isVisible() && modal->isActiveWindow()) {
      wait.Done = true;
      wait.Poller.stop();
      waits.Acted(modal);
      act(*modal);
    } else if (--wait.TriesLeft == 0) {
      wait.Done = true;
      wait.Poller.stop();
      ADD_FAILURE_AT(wait.Where.file_name(), static_cast<int>(wait.Where.line()))
          << "the screen " << wait.Screen << " did not show within " << kScreenWaitMs / 1000 << " s";
    }
  });
  wait.Poller.start(modal_driver_detail::kPollMs);
}

/// Ends the screen waits of the running test, as its end does.
inline void FinishScreenWaits() { modal_driver_detail::ScreenWaits::Instance().Finish(); }

/// Makes every test of the program fail at once on a modal window it does
/// not expect; called once by the test program's main.
inline void GuardAgainstUnexpectedWindows() { modal_driver_detail::ScreenWaits::Instance(); }

/// Lets modal windows of the given kinds open while it lives, for a test whose
/// own code reads and closes them instead of a WhenShown.
template <typename... Windows>
class ExpectedWindows {
 public:
  ExpectedWindows()
      : allowance_(modal_driver_detail::ScreenWaits::Instance().Allow(modal_driver_detail::KindOf<Windows...>())) {}
  ~ExpectedWindows() { modal_driver_detail::ScreenWaits::Instance().Disallow(allowance_); }
  ExpectedWindows(const ExpectedWindows&) = delete;
  ExpectedWindows& operator=(const ExpectedWindows&) = delete;

 private:
  std::list<modal_driver_detail::WindowKind>::iterator allowance_;  ///< its entry among the allowed kinds
};

}  // namespace turvel
