// Text mode on top of a raw stream: the same rules for real and in-memory files and the printer.
#pragma once

#include <memory>

#include "platform/file_system.h"

namespace tg {

// Drops every CR; a Ctrl-Z ends the text as if the file ended there.
std::unique_ptr<input_file> text_input(std::unique_ptr<input_file> raw);
// Sends every line feed as CR LF.
std::unique_ptr<output_file> text_output(std::unique_ptr<output_file> raw);
// Wraps the stream for the mode (raw streams pass unchanged).
std::unique_ptr<input_file> in_mode(std::unique_ptr<input_file> raw, file_mode mode);
std::unique_ptr<output_file> in_mode(std::unique_ptr<output_file> raw, file_mode mode);

}  // namespace tg
