#pragma once

namespace content {

class StateSpace;

// The chance that a player who picks at random finishes the level with the lives it gives, over
// every state (a Markov chain, solved exactly). At each state the player picks, all alike, one of
// the buttons that can be tapped in the view as it is, or one of the views that line up a pair of
// perspective antennas, and then one of the buttons that can be tapped there.
double randomPlayerWins(const StateSpace& space);

}  // namespace content
