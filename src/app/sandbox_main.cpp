/*
 * Hands the arguments to Launch to run the sandbox program.
 */
#include "app/launch.h"

int main(int argc, char** argv) { return jiaye::Launch(jiaye::Application::Program::Sandbox, argc, argv); }
