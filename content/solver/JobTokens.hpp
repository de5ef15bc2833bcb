#pragma once

namespace content {

// The worlds that the processes of one run may play at once beyond one each, shared as tokens in
// a pipe (as make's job server does): a full search takes one for each more world it plays and
// gives them back when it ends, and a process with nothing more to do gives its own.
class JobTokens {
 public:
  explicit JobTokens(int tokens);
  ~JobTokens();
  JobTokens(const JobTokens&) = delete;
  JobTokens& operator=(const JobTokens&) = delete;

  // One token if there is one now; never waits.
  bool take() const;
  void giveBack(int tokens) const;

 private:
  int read_ = -1, write_ = -1;
};

}  // namespace content
