#include "shell/menu_dispatch.h"

#include "shell/startup_menu.h"

namespace volandra {

void RunActivity(Program& program, int choice) {
  switch (choice) {
    case 9:
      ShowDirections(program);
      break;
    default:
      // Activities still to come return to the menu at once.
      break;
  }
}

}  // namespace volandra
