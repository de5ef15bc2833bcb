#pragma once

namespace content {

// While alive, log lines are not echoed: every replay of a level would repeat them. The solver
// keeps a level's warnings and errors in its result instead.
class QuietLog {
 public:
  QuietLog();
  ~QuietLog();
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace content
