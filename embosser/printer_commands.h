// Sending a control code to the printer device, and the lines that report a printer failure.
#pragma once

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// Sends the code the key selects: 1 form feed, 2 graphics, 3 text, 4 double side, 5 single
// side; any other key does nothing. A code that is none or empty is "not defined".
void send_control_code(dialogue& ui, const printer& setup, int key);

// The device named by platform::printer_name() could not be opened, or lost bytes.
void say_printer_not_opened(dialogue& ui);
void say_printer_not_written(dialogue& ui);

}  // namespace tg
