#include "shell/SingleInstance.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace turvel {
namespace {

const std::string kKey = "\"ФК Турвель\" single-instance test";

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
  {
    SingleInstance first(kKey);
    EXPECT_TRUE(first.IsFirst());
    SingleInstance second(kKey);
    EXPECT_FALSE(second.IsFirst());
    SingleInstance otherGame("another title");
    EXPECT_TRUE(otherGame.IsFirst());
  }
  SingleInstance later(kKey);
  EXPECT_TRUE(later.IsFirst());
}

TEST(SingleInstance, LockDiesWithAKilledProcess) {
  // Another process takes the same kind of lock on the same file, then is killed.
  const std::string path = SingleInstance::LockPath(kKey);
  const char* argv[] = {"flock", "--nonblock", "--no-fork", path.c_str(), "sleep", "30", nullptr};
  pid_t holder = 0;
  ASSERT_EQ(posix_spawnp(&holder, "flock", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  bool refused = false;
  for (int i = 0; i < 500 && !refused; ++i) {
    refused = !SingleInstance(kKey).IsFirst();
    if (!refused) usleep(10000);
  }
  EXPECT_TRUE(refused);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(SingleInstance(kKey).IsFirst());
}

}  // namespace
}  // namespace turvel
