#pragma once
// The pipe loop report: one page from the input window's fields and the
// results window's captions, with a verdict per row of the stress table.
class Loopin3;
class Pipeloop;

namespace loops {

void printReport(Loopin3* results, Pipeloop* input);

}  // namespace loops
