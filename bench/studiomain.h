// TOVI Theme Studio
// The entry of a benchmark program that runs the studio headless in a prepared working directory:
// its first argument the working directory, the rest Google Benchmark's.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

// Parses the command line and hands the working directory, made absolute, to `run`, whose status
// is the program's. The studio sends standard output and error to the null device while it runs;
// the figures keep going where they went, through streams of their own.
inline int StudioBenchmarkMain(int argc, char** argv, const char* program,
                               const std::function<int(const std::string& workspace)>& run) {
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s WORKSPACE [benchmark options]\n", program);
    return 2;
  }
  const std::string workspace = std::filesystem::absolute(argv[1]).string();
  argv[1] = argv[0];
  ++argv;
  --argc;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::fflush(stdout);
  __gnu_cxx::stdio_filebuf<char> out(dup(STDOUT_FILENO), std::ios::out);
  __gnu_cxx::stdio_filebuf<char> err(dup(STDERR_FILENO), std::ios::out);
  std::streambuf* const standardOut = std::cout.rdbuf(&out);
  std::streambuf* const standardErr = std::cerr.rdbuf(&err);
  const int status = run(workspace);
  std::cout.flush();
  std::cerr.flush();
  std::cout.rdbuf(standardOut);
  std::cerr.rdbuf(standardErr);
  return status;
}
