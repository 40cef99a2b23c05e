#pragma once
#include <string>

// "0:07", "0:12", and from a minute up minutes and seconds ("1:14"), never "0:74".
std::string CountdownText(int seconds);
