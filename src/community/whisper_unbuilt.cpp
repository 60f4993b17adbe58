// Least body of the whisper opener until the private chat dialog is built.
#include "community/community.h"

// TODO(unbuilt): the dialog, its field and the unread count.
void openWhisper(const std::string& name) { pmTo = name; }
