#pragma once
#include <vector>

namespace content {

// When a level's routes are fixed, a starter that sends hooks no other starter reaches, and takes
// them all out without a life lost, can be played at once: every solution needs it, and taking its
// hooks out earlier only clears the way of the other moves. The search then follows that move alone.
class SafeMoves {
 public:
  // What each button sent when tapped at the start (empty: not known).
  void learnReach(int button, bool starter, std::vector<bool> sent);
  bool forced(int button, const std::vector<bool>& before, const std::vector<bool>& after) const;
  // A starter whose hooks have all gone sends nothing: its tap changes nothing and need not be played.
  bool sendsNothing(int button, const std::vector<bool>& present) const;

 private:
  struct Reach {
    bool starter = false;
    bool known = false;
    std::vector<bool> sent;
  };
  std::vector<Reach> reach_;
};

}  // namespace content
