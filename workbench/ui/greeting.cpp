#include "workbench/ui/greeting.h"

namespace tessaro {

std::string GreetingFor(int hour) {
    if (hour >= 6 && hour <= 11) return "Καλημέρα";
    if (hour >= 12 && hour <= 15) return "Kαλό Μεσημέρι";  // a Latin K, as always shown
    if (hour >= 16 && hour <= 19) return "Καλό Απόγευμα";
    if (hour >= 20 && hour <= 23) return "Καλό Βράδυ";
    return "Καλό Ξενύχτι";
}

}  // namespace tessaro
