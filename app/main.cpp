#include "app/run_vare.h"

// Passes the arguments to the application runner and returns its status.
int main(int argc, char** argv) {
    return RunVeskoVare(argc, argv);
}
