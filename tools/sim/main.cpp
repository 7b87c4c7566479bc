// turvel-sim: the game's logic from the command line, without windows.
#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "turvel-sim: plays Turvel without windows.\n"
    "usage: turvel-sim --help\n";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs("turvel-sim: unknown command (see turvel-sim --help)\n", stderr);
  return 2;
}
