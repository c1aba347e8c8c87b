// The baseline of the service start-up benchmark: a program that does nothing
// but say one byte on the connection it was handed, as the service's first
// call would.
#include <unistd.h>

int main() {
    const char byte = 1;
    return ::write(3, &byte, 1) == 1 ? 0 : 1;
}
