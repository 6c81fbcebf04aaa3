namespace tarvel { int placeholder() { return 0; } }
