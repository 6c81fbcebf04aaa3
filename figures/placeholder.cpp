namespace quorst { int placeholder() { return 0; } }
