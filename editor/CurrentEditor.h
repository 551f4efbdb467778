#pragma once

#include <functional>

class ConEditor;

// The editor a pane works on: the current file's, or none.
using CurrentEditor = std::function<ConEditor*()>;
