#pragma once
// The six windows of a run. Each is a single instance owned by the program for the whole run;
// windows reach each other through this table, filled in as they are created.

namespace cizhen {

class TForm1;
class TAboutBox;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

struct ProgramWindows {
  TForm1* start = nullptr;
  TAboutBox* about = nullptr;
  TForm3* wordList = nullptr;
  TForm4* battle = nullptr;
  TForm5* rules = nullptr;
  TForm6* quiz = nullptr;
};

}  // namespace cizhen
