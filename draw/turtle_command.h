// The turtle-track commands: drawing with the turtle, and listing and deleting marks and tracks.
#pragma once

#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// The menu item: asks for a black-and-white image, then whether to Create (and then edit) or
// only Edit.
void turtle_tracks_command(dialogue& ui);

void create_turtle_tracks(dialogue& ui, tavrel& image);
void edit_turtle_tracks(dialogue& ui, tavrel& image);

}  // namespace tg
