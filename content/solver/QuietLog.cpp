/*
 * Sets the log's quiet flag on construction and clears it on destruction.
 */
#include "content/solver/QuietLog.hpp"

#include "platform/core/Log.hpp"

namespace content {

QuietLog::QuietLog() { platform::log::setQuiet(true); }

QuietLog::~QuietLog() { platform::log::setQuiet(false); }

}  // namespace content
