#include "match/LiveHandOff.h"

#include "data/SoundNames.h"

namespace turvel {

SubstitutionLists OpenLiveMatch(const GameState& state, MatchState& match, const LiveFixture& fixture, MatchUi& ui) {
  SubstitutionLists lists = PrepareLiveMatch(state, match, fixture);
  if (fixture.AnimationOn) ui.PlayMusic(kTuneMatch);
  return lists;
}

LiveMatchResult PlayUserMatchLive(const GameState& state, MatchState& match, const UserMatch& userMatch,
                                  bool animationOn, LiveMatchWindow& window) {
  const LiveFixture fixture{.HomeSlot = userMatch.HomeSlot,
                            .AwaySlot = userMatch.AwaySlot,
                            .QuickGoalsA = userMatch.Quick.Home,
                            .QuickGoalsB = userMatch.Quick.Away,
                            .Cup = userMatch.Cup,
                            .AnimationOn = animationOn};
  window.ShowModal(OpenLiveMatch(state, match, fixture, window));
  match.CupState = kLeagueMatch;
  // Without animation the window only showed the quick score. Closing it
  // before its first step would still complete an undecided-looking cup tie
  // with fresh quick results, so the round screen keeps its own score.
  if (!animationOn) {
    match.LiveGoalsA = userMatch.Quick.Home;
    match.LiveGoalsB = userMatch.Quick.Away;
  }
  return {{match.LiveGoalsA, match.LiveGoalsB}, match.Minute};
}

}  // namespace turvel
