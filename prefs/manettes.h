// The joysticks present, by name, in the order of the indexes the game opens.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> manettesnoms();
