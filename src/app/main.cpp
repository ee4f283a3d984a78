/*
 * Hands the command line unchanged to Application::Main, whose result becomes the process's exit
 * status.
 */
#include "app/Application.h"

int main(int argc, char** argv) { return app::Application::Main(argc, argv); }
