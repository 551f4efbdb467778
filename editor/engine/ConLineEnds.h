#pragma once

#include <QString>

// Line ends of a CON file in the editor. The editor holds one line break
// per line end, whatever the file used; saving writes LF when every line end
// of the loaded file was LF and CR LF otherwise, so a file keeps its style and
// a line added to a DOS file ends in CR LF.
namespace conlineends {

struct Loaded {
    QString text; // line ends as "\n"
    bool lfOnly = false;
};

// CR LF, LF and a lone CR each become one "\n".
Loaded fromFile(const QString& fileText);

// A document's raw text (paragraph separators, or "\n") with the file's line ends.
QString toFile(const QString& rawText, bool lfOnly);

} // namespace conlineends
