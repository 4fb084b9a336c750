// Sending a control code to the printer device, and the lines that report a printer failure.
#pragma once

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// The control codes of the setup that can be sent on their own.
enum class printer_code { form_feed, graphics, text, double_side, single_side };

// Sends the setup's code; a code that is none or empty is "not defined".
void send_control_code(dialogue& ui, const printer& setup, printer_code which);

// The device named by platform::printer_name() could not be opened, or lost bytes.
void say_printer_not_opened(dialogue& ui);
void say_printer_not_written(dialogue& ui);

}  // namespace tg
