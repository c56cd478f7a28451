// Reading a script line by line, whatever wrote it: LF, CRLF and a lone CR all end a line; a
// line longer than the driver takes is read to its end and cut.
#pragma once

#include <istream>
#include <string>

namespace wrenholt::cli {

class ScriptLines {
  public:
    explicit ScriptLines(std::istream& in) : in_(in) {}
    // The next line without its end, at most kLongestLine bytes of it (`cut` says whether there
    // was more); false at the end of the input. Never reads ahead of the line's end, so a driver
    // fed through a pipe answers each line as it comes.
    bool next(std::string& line, bool& cut);

  private:
    std::istream& in_;
    bool afterCr_ = false;  // a LF right after it ends no further line
};

}  // namespace wrenholt::cli
