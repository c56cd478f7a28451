// Reading a script line by line, whatever wrote it: LF, CRLF and a lone CR all end a line.
#pragma once

#include <istream>
#include <string>

namespace wrenholt::cli {

class ScriptLines {
  public:
    explicit ScriptLines(std::istream& in) : in_(in) {}
    // The next line without its end; false at the end of the input. Never reads ahead of the
    // line's end, so a driver fed through a pipe answers each line as it comes.
    bool next(std::string& line);

  private:
    std::istream& in_;
    bool afterCr_ = false;  // a LF right after it ends no further line
};

}  // namespace wrenholt::cli
