// Sending a control code to the printer device, and the lines that report a printer failure.
#pragma once

#include <memory>

#include "base/outcome.h"
#include "embosser/printer.h"
#include "screen/dialogue.h"

namespace tg {

// The control codes of the setup that can be sent on their own.
enum class printer_code { form_feed, graphics, text, double_side, single_side };

// Sends the setup's code; a code that is none or empty is "not defined".
void send_control_code(dialogue& ui, const printer& setup, printer_code which);

// The notice of a job that the printer is not taking, said on the Report Panel as it comes:
// "The printer is not taking the job; ESCAPE cancels it.".
printer_notice panel_notice(dialogue& ui);

// Opens the printer for one job, watched: ESCAPE cancels it, and after 30 s without an end the
// notice is given once. Gives null when it cannot, and the job fails with the line that says
// the device named by platform::printer_name() cannot be opened.
std::unique_ptr<printer_job> open_print_job(platform& io, const printer_notice& not_taking,
                                            outcome& job);
// Closes the job; a cancelled job fails with "Printer output was cancelled.", one that lost
// bytes with the line that says the printer cannot be written. True when every byte went
// through.
bool finish_print_job(platform& io, printer_job& out, bool written, outcome& job);

}  // namespace tg
