// Sending a control code to the printer device, and the lines that report a printer failure.
#pragma once

#include <memory>

#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// The control codes of the setup that can be sent on their own.
enum class printer_code { form_feed, graphics, text, double_side, single_side };

// Sends the setup's code; a code that is none or empty is "not defined".
void send_control_code(dialogue& ui, const printer& setup, printer_code which);

// The device named by platform::printer_name() could not be opened, or lost bytes.
// Opens the printer for one job, watched: ESCAPE cancels it, and after 30 s without an end it
// says "The printer is not taking the job; ESCAPE cancels it." once. Says that the printer
// cannot be opened and gives null when it cannot.
std::unique_ptr<printer_job> open_print_job(dialogue& ui);
// Closes the job; a cancelled job says "Printer output was cancelled.", a failed one that the
// printer cannot be written. True when every byte went through.
bool finish_print_job(dialogue& ui, printer_job& job, bool written);

void say_printer_not_opened(dialogue& ui);
void say_printer_not_written(dialogue& ui);

}  // namespace tg
