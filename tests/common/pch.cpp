// The support library's anchor for the precompiled Qt headers.
