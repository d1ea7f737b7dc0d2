#pragma once

#include <chrono>
#include <string_view>

namespace quorva::output {

// How an append to a binder ended.
struct AppendOutcome {
  int error = 0;           // 0: the whole record is at the end of the binder; else errno
  bool busy = false;       // another Quorva program kept the binder locked all the patience
  bool part_left = false;  // a part was written and could not be taken back
};

// Appends one whole record to a binder opened with O_APPEND, under the advisory lock every
// Quorva appender takes, so that no other Quorva program appends between its parts. When a
// write fails after a part of the record was written, that part is taken back only if the file
// still ends with exactly that part (TakeBackTail): a failed append never removes bytes that
// anyone else wrote. A termination signal ends the wait for the lock, or an interrupted write
// after its part was taken back, with console::Interrupted.
AppendOutcome AppendRecord(int fd, std::string_view record, std::chrono::milliseconds patience);

// Removes the last part.size() bytes of the open file if they are exactly `part`. True when
// removed; false when the file ends otherwise (someone appended after it) or cannot be read.
bool TakeBackTail(int fd, std::string_view part);

}  // namespace quorva::output
