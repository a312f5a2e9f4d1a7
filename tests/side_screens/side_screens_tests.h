#pragma once
// One test program for the pictures and the two small windows; each file runs its own class.

int runPicturesTests(int argc, char** argv);
int runEndGameTests(int argc, char** argv);
int runAboutBoxTests(int argc, char** argv);
