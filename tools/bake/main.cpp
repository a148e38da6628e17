/*
 * Runs the jobs named on the command line one after another and writes what each returns below the
 * output folder. The first failure, in baking or in writing, goes to stderr and ends the run with
 * 1; results of the jobs before it stay written.
 */
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "bake/jobs.h"

int main(int argc, char** argv) {
  using namespace pitwall;

  std::filesystem::path content;
  std::filesystem::path out;
  std::vector<std::string> jobs;
  CLI::App options("Turns Pitwall's content into models, sounds and bundles. The build runs it.");
  options.add_option("--content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
  options.add_option("--out", out, "Where the results go")->required();
  options.add_option("jobs", jobs, "What to bake, such as car, sets or tracks/selvane")->required();
  CLI11_PARSE(options, argc, argv);

  for (const std::string& job : jobs) {
    const Result<bake::Files> files = bake::RunJob(job, content);
    if (const Result<> baked = files ? bake::WriteFiles(out, *files) : files.error(); !baked) {
      fmt::print(stderr, "pitwall-bake: {}\n", baked.error().message);
      return 1;
    }
  }
  return 0;
}
