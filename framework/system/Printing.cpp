/*
 * Opens a print job and hands out one drawing surface per page. OpenPrinter picks the output: a
 * PDF file named by the test seam, nothing under tests with no seam answer, or the print dialog.
 * Only after that does it begin painting on the QPrinter. Impl owns the printer, the painter and
 * the Graphics, scaled so one unit is one point. FitPage replaces that scale and surface, and the
 * destructor ends the painter, which finishes the document.
 */
#include "framework/system/Printing.h"

#include <algorithm>

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "framework/windows/Window.h"
#include "framework/toolkit/QtText.h"
#include "framework/Seams.h"

namespace fw {

struct PrintJob::Impl {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  std::unique_ptr<Graphics> graphics;

  bool Begin() {
    if (!painter.begin(&printer)) return false;
    // One unit of the drawing surface is one point.
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    const QRectF area = PrintableArea();
    // The surface's size is the paintable rectangle in points, cut to whole units.
    graphics = std::make_unique<Graphics>(painter, int(area.width()), int(area.height()));
    return true;
  }

  QRectF PrintableArea() const { return printer.pageLayout().paintRect(QPageLayout::Point); }

  void Fit(int width, int height) {
    // A zero or negative size leaves the current surface as it is, and no division by zero happens
    // below.
    if (width <= 0 || height <= 0) return;
    const QRectF area = PrintableArea();
    // Scaled down, never up: for an area of 523 x 770 points and a layout of 600 x 800, fit =
    // min(1, 0.872, 0.963) = 0.872.
    const double fit = std::min({1.0, area.width() / width, area.height() / height});
    const double points = printer.resolution() / 72.0;
    // scale() multiplies the current transform, so without this reset a second FitPage would
    // shrink the page again.
    painter.resetTransform();
    painter.scale(points * fit, points * fit);
    graphics = std::make_unique<Graphics>(painter, width, height);
  }
};

PrintJob::PrintJob(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PrintJob::~PrintJob() {
  // The painter is active only if Begin succeeded.
  if (impl_->painter.isActive()) impl_->painter.end();
}

Graphics& PrintJob::Page() { return *impl_->graphics; }

void PrintJob::NextPage() {
  // The same Graphics keeps drawing on the new page.
  impl_->printer.newPage();
  ++pageNumber_;
}

void PrintJob::FitPage(int width, int height) { impl_->Fit(width, height); }

int PrintJob::PageWidth() const { return impl_->graphics->Width(); }
int PrintJob::PageHeight() const { return impl_->graphics->Height(); }

std::unique_ptr<PrintJob> OpenPrinter(Window* parent) {
  auto impl = std::make_unique<PrintJob::Impl>();
  if (std::optional<String> pdf = detail::NextPrintToPdf()) {
    // An empty path from the seam means Cancel.
    if (pdf->empty()) return nullptr;  // the test answered Cancel
    impl->printer.setOutputFormat(QPrinter::PdfFormat);
    impl->printer.setOutputFileName(detail::ToQ(*pdf));
  } else if (detail::TestMode() && !detail::RealFileDialogs()) {
    detail::RecordFileDialog("print");
    return nullptr;  // nobody to answer the dialog
  } else {
    QPrintDialog dialog(&impl->printer, parent ? parent->widget() : nullptr);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
  }
  if (!impl->Begin()) return nullptr;
  return std::make_unique<PrintJob>(std::move(impl));
}

}  // namespace fw
