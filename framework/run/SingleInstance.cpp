// One running instance per user session, over a local socket file (never the
// abstract namespace: each login session and each test has its own folder).
// A start takes a lock file, tries the socket, and either hands its documents
// over or listens itself; a socket left by a crashed instance is removed.
#include "framework/run/SingleInstance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "framework/run/InstanceClaim.h"

namespace fw {

namespace {

String g_name;

constexpr int kConnectTimeoutMs = 2000;
constexpr int kAnswerTimeoutMs = 10000;
constexpr char kAcknowledged = 'k';

QString SocketPath(const String& name) {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
  return QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral("-") +
                               QString::number(qulonglong(::getuid())) + QStringLiteral(".socket"));
}

// The documents as one message: a length-prefixed list of paths.
QByteArray Encode(const std::vector<String>& paths) {
  QStringList list;
  for (const String& p : paths) list << QString::fromStdString(p);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_4);
  out << list;
  return bytes;
}

// Gives up waiting for the confirmation. The socket is closed for reading
// first: from then on the running instance cannot deliver its confirmation,
// and it opens only documents whose confirmation it delivered, so it never
// opens those of a start that has told its caller they were not handed over.
// A confirmation that came in before that counts.
bool GiveUp(QLocalSocket& socket) {
  const int fd = int(socket.socketDescriptor());
  if (fd < 0 || ::shutdown(fd, SHUT_RD) != 0) return false;
  char answer = 0;
  return ::recv(fd, &answer, 1, MSG_DONTWAIT) == 1 && answer == kAcknowledged;
}

// Hands the documents to the instance at the other end; true once it has
// confirmed them.
bool HandOver(QLocalSocket& socket, const std::vector<String>& paths) {
  const QByteArray message = Encode(paths);
  QByteArray framed;
  QDataStream out(&framed, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_4);
  out << message;
  if (socket.write(framed) != framed.size()) return false;
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs)) return GiveUp(socket);
  }
  if (!socket.bytesAvailable() && !socket.waitForReadyRead(kAnswerTimeoutMs)) return GiveUp(socket);
  char answer = 0;
  return socket.read(&answer, 1) == 1 && answer == kAcknowledged;
}

}  // namespace

void RunAsSingleInstance(const String& name) { g_name = name; }

String SingleInstanceSocketPath(const String& name) { return SocketPath(name).toStdString(); }

namespace detail {

const String& SingleInstanceName() { return g_name; }

// Reads the documents of each later start and confirms them; they are
// opened from the event loop, once the answer is delivered. A start that
// gave up waiting (this program was stopped or held up) has closed its end:
// the confirmation cannot be delivered and its documents are dropped, since
// it has already told its caller that they were not taken.
class InstanceServer : public QObject {
 public:
  InstanceServer(DocumentsReceived received) : received_(std::move(received)) {
    connect(&server_, &QLocalServer::newConnection, this, [this] { Accept(); });
  }
  ~InstanceServer() override { server_.close(); }

  bool Listen(const QString& path) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(path);
  }

 private:
  void Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
      // A client that never completes its message is dropped.
      QPointer<QLocalSocket> guard(socket);
      QTimer::singleShot(kAnswerTimeoutMs, this, [guard] {
        if (guard) guard->abort();
      });
      if (socket->bytesAvailable()) Read(socket);
    }
  }

  void Read(QLocalSocket* socket) {
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_4);
    in.startTransaction();
    QByteArray message;
    in >> message;
    if (!in.commitTransaction()) return;  // not all there yet
    QDataStream body(message);
    body.setVersion(QDataStream::Qt_6_4);
    QStringList list;
    body >> list;
    if (body.status() != QDataStream::Ok) {
      socket->abort();
      return;
    }
    // Straight to the socket, so that a refusal is seen here: the one byte
    // always fits an empty socket buffer.
    if (::send(int(socket->socketDescriptor()), &kAcknowledged, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
      socket->abort();
      return;
    }
    std::vector<String> paths;
    for (const QString& p : list) paths.push_back(p.toStdString());
    QTimer::singleShot(0, this, [this, paths] {
      if (received_) received_(paths);
    });
  }

  QLocalServer server_;
  DocumentsReceived received_;
};

InstanceClaim::InstanceClaim() = default;
InstanceClaim::~InstanceClaim() = default;
InstanceClaim::InstanceClaim(InstanceClaim&&) noexcept = default;
InstanceClaim& InstanceClaim::operator=(InstanceClaim&&) noexcept = default;

InstanceClaim ClaimInstance(const String& name, const std::vector<String>& paths, DocumentsReceived received) {
  InstanceClaim claim;
  const QString path = SocketPath(name);
  // Two starts at once: one claims, the other finds it listening.
  QLockFile lock(path + QStringLiteral(".lock"));
  lock.setStaleLockTime(0);  // a lock left by a dead process is taken over
  lock.tryLock(kConnectTimeoutMs);

  // In a shared temporary folder a socket of another user's is never used:
  // the program then runs on its own.
  const QFileInfo existing(path);
  if (existing.exists() && existing.ownerId() != ::getuid()) return claim;

  QLocalSocket socket;
  socket.connectToServer(path);
  if (socket.waitForConnected(kConnectTimeoutMs)) {
    if (HandOver(socket, paths))
      claim.handedOver = true;
    else
      claim.failed = true;
    socket.disconnectFromServer();
    return claim;
  }
  // No one answers: a socket file left behind is stale.
  QLocalServer::removeServer(path);
  auto server = std::make_unique<InstanceServer>(std::move(received));
  if (server->Listen(path)) claim.server = std::move(server);
  return claim;
}

void ReleaseInstance(InstanceClaim& claim) { claim.server.reset(); }

}  // namespace detail

}  // namespace fw
