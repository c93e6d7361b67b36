// Printing: the print dialog gives a print job whose pages are drawing
// surfaces measured in points (1/72 inch) from the top-left corner of the
// page's drawing area. Tests print to a PDF file through a seam
// (fw::testing::PrintNextJobToPdf), with no dialog.
#pragma once

#include <memory>

#include "framework/drawing/Graphics.h"

namespace fw {

class Window;

class PrintJob {
 public:
  ~PrintJob();  // ends the document
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // The drawing surface of the current page.
  Graphics& Page();
  void NextPage();
  int PageNumber() const { return pageNumber_; }
  int PageWidth() const;
  int PageHeight() const;
  // Makes the drawing surface `width` x `height` units, scaled down (never
  // up) to fit the printable area of the paper, for a layout drawn in fixed
  // coordinates. Applies to this page and the next ones.
  void FitPage(int width, int height);

  struct Impl;
  explicit PrintJob(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
  int pageNumber_ = 1;
};

// Shows the print dialog; nothing when the user cancels.
std::unique_ptr<PrintJob> OpenPrinter(Window* parent = nullptr);

}  // namespace fw
