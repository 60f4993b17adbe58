// One open resource pack file.
#pragma once
#include <string>

// TODO(unbuilt): the pack reader.
class Pack {
 public:
  bool isOpen() const { return false; }
};
