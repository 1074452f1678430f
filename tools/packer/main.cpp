/*
 * Command line entry of the packer: reads the two folders, hands them to Pack and turns an
 * exception into a message and exit code 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tools/packer/Packer.h"

int main(int argc, char** argv) {
    std::string source;
    std::string output;
    CLI::App app("Turns the game's text sources into its data files and bundles.");
    app.add_option("SOURCE_DIR", source, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUTPUT_DIR", output, "Where the packed content goes")->required();
    // Returns from main by itself on bad arguments or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        packer::Pack(source, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
