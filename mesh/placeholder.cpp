namespace vexlo { int placeholder() { return 0; } }
