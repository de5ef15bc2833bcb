#include "content/solver/JobTokens.hpp"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "content/solver/Pipes.hpp"

namespace content {

JobTokens::JobTokens(int tokens) {
  int ends[2];
  if (::pipe(ends) != 0) return;
  read_ = ends[0];
  write_ = ends[1];
  // Shared by every process of the run: a take finds a token or none, and never waits.
  ::fcntl(read_, F_SETFL, ::fcntl(read_, F_GETFL) | O_NONBLOCK);
  giveBack(tokens);
}

JobTokens::~JobTokens() {
  if (read_ >= 0) ::close(read_);
  if (write_ >= 0) ::close(write_);
}

bool JobTokens::take() const {
  char token = 0;
  for (;;) {
    const ssize_t n = ::read(read_, &token, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1;
  }
}

void JobTokens::giveBack(int tokens) const {
  if (tokens > 0) pipes::writeAll(write_, std::string(static_cast<std::size_t>(tokens), 't'));
}

}  // namespace content
