// Acts on a modal screen once it is up: the test's code runs inside the
// screen's own event loop, the way a player's clicks would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace turvel {
namespace modal_driver_detail {

/// A screen the running test waits for.
struct ScreenWait {
  QTimer Poller;               ///< looks for the screen every 10 ms
  std::string Screen;          ///< the screen's class, for the failure message
  std::source_location Where;  ///< the WhenShown call
  int TriesLeft = 500;         ///< polls before giving up: 5 s
  bool Done = false;           ///< the screen showed, or the wait gave up
};

/// The screen waits of the running test. A test listener ends them when the
/// test ends: a screen that never showed fails the test, and no poller lives
/// on to act on a later test's screen.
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

  void Finish() {
    for (const auto& wait : waits_) {
      if (!wait->Done) {
        ADD_FAILURE_AT(wait->Where.file_name(), static_cast<int>(wait->Where.line()))
            << "the screen " << wait->Screen << " never showed during the test";
      }
    }
    waits_.clear();
  }

  // Listeners added later hear of a test's end earlier: this one fails the
  // test before the result is printed.
  void OnTestEnd(const testing::TestInfo&) override { Finish(); }

 private:
  std::vector<std::unique_ptr<ScreenWait>> waits_;  // this test's waits, in the order they began
};

}  // namespace modal_driver_detail

/// Runs `act` on the next modal window that opens of type T once it is the
/// active window, polling every 10 ms, so a test can click inside a screen shown with exec(). The test
/// fails when the screen has not shown within 5 s or by the end of the test;
/// the wait never outlives its test.
template <typename T>
void WhenShown(std::function<void(T&)> act, std::source_location where = std::source_location::current()) {
  modal_driver_detail::ScreenWait& wait = modal_driver_detail::ScreenWaits::Instance().Add();
  wait.Screen = T::staticMetaObject.className();
  wait.Where = where;
  QObject::connect(&wait.Poller, &QTimer::timeout, [&wait, act = std::move(act)] {
    // A player clicks a screen that has come up and taken the focus; under
    // load the activation can follow the showing by a few polls.
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        modal && modal->isVisible() && modal->isActiveWindow()) {
      wait.Done = true;
      wait.Poller.stop();
      act(*modal);
    } else if (--wait.TriesLeft == 0) {
      wait.Done = true;
      wait.Poller.stop();
      ADD_FAILURE_AT(wait.Where.file_name(), static_cast<int>(wait.Where.line()))
          << "the screen " << wait.Screen << " did not show within 5 s";
    }
  });
  wait.Poller.start(10);
}

/// Ends the screen waits of the running test, as its end does.
inline void FinishScreenWaits() { modal_driver_detail::ScreenWaits::Instance().Finish(); }

}  // namespace turvel
