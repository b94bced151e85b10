/*
 * Creates queues, printers and print servers and changes the lists that tie them together. Create
 * makes the objects, and later changes go through ReadDetails, an edit of a list, and Modify. The
 * three classes refer to one another: a print server lists printers, a printer lists queues, and a
 * queue lists its devices and servers. A change to one of these lists must therefore bring the
 * other objects into line, which the tests read back from the network.
 */
#include "platform/system/format.h"
#include "schema/models/print_printer.h"
#include "schema/models/print_queue.h"
#include "schema/models/print_server.h"
#include "tests/schema/schema_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kServices[] = "Services.Acme";
constexpr char kPrintHost[] = "PrintHost.Services.Acme";
constexpr char kLaser[] = "Laser.Services.Acme";
constexpr char kLaserQueue[] = "Laser Queue.Services.Acme";
constexpr char kSecondHost[] = "Second Host.Services.Acme";

class PrintObjects : public SchemaTest {
protected:
    // Runs AddObject in the services container and passes on the remaining arguments, which differ
    // by class: a queue also needs its volume.
    template <typename Model, typename... Arguments>
    Use<Model> Create(const Arguments&... arguments) {
        Use<Model> made;
        // The assignment is itself the value returned to Try, so one call yields both the outcome
        // and the model.
        Try([&] { return made = Model::AddObject(kServices, arguments...); });
        return made;
    }
};

TEST_F(PrintObjects, AQueueIsCreatedWithItsDirectoryOnTheVolume) {
    const auto queue = Create<ModelDSQUEUE>("Draft Queue", "MAIN_SYS.Acme");
    ASSERT_TRUE(Succeeded());
    const std::string object = "Draft Queue.Services.Acme";
    EXPECT_EQ(network.ClassOf(object), "Queue");
    EXPECT_EQ(network.Value(object, "Volume"), "MAIN_SYS.Acme");
    EXPECT_EQ(network.Value(object, "Host Server"), "MAIN.Acme");
    // The rest of the directory's name is chosen during creation, so the test checks how it begins
    // and then uses the stored value to find the directory on the volume.
    const std::string directory = network.Value(object, "Queue Directory");
    EXPECT_THAT(directory, StartsWith("QUEUES\\"));
    EXPECT_TRUE(network.files.Exists("MAIN/SYS:" + directory));

    const auto printer = Create<ModelDSPRINTER>("Plotter");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.ClassOf("Plotter.Services.Acme"), "Printer");
    const auto server = Create<ModelDSPRINT_SERVER>("Second Host");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(network.ClassOf(kSecondHost), "Print Server");
}

TEST_F(PrintObjects, ATakenNameIsRefusedAndLeavesNothing) {
    // Creating a queue also makes a directory, so the listing is compared to show that a refused
    // queue leaves none behind.
    const auto before = network.files.List("MAIN/SYS:QUEUES");
    const auto queue = Create<ModelDSQUEUE>("Laser Queue", "MAIN_SYS.Acme");
    ui.Answer("An object with that name already exists.");
    EXPECT_TRUE(Failed());
    EXPECT_EQ(network.files.List("MAIN/SYS:QUEUES"), before);

    // A name of 300 characters is over the limit and is refused with a message of its own.
    const auto printer = Create<ModelDSPRINTER>(std::string(300, 'P'));
    ui.Answer("longer than the maximum allowed");
    EXPECT_TRUE(Failed());
}

TEST_F(PrintObjects, APrinterThatChangesItsPrintServerChangesBothAndItsQueues) {
    const auto second = Create<ModelDSPRINT_SERVER>("Second Host");
    ASSERT_TRUE(Succeeded());
    Try([&] { return second->ReadDetails(); });
    // Laser belongs to PrintHost until now. The 3 is stored with the name, so the printer's side
    // reads "Second Host.Services.Acme/3" afterwards.
    second->List("Printer").AddValue(Typed_Name_T{kLaser, 3});
    Try([&] { return second->Modify(); });
    EXPECT_TRUE(Succeeded());

    EXPECT_THAT(network.Values(kLaser, "Print Server"),
                ElementsAre(std::string(kSecondHost) + "/3"));
    // The entry ends in a number that does not matter here, so any value that begins with the
    // printer's name would count as left behind.
    EXPECT_THAT(network.Values(kPrintHost, "Printer"), Not(Contains(StartsWith(kLaser))));
    // The queue was not edited. It gets the new server because it serves the printer that moved.
    EXPECT_THAT(network.Values(kLaserQueue, "Server"), Contains(kSecondHost));
    const auto acl = network.Values(kLaser, "ACL");
    for (const std::string expected :
         {"[Entry Rights]/%s/1", "[All Attributes Rights]/%s/2", "Status/%s/4"}) {
        EXPECT_THAT(acl, Contains(Format(expected, kSecondHost)));
    }
    EXPECT_THAT(network.Values(kLaserQueue, "ACL"),
                Contains(Format("[All Attributes Rights]/%s/2", kSecondHost)));

    // Taken away again, the printer has no print server, and the rights stay.
    second->List("Printer").DeleteAll();
    Try([&] { return second->Modify(); });
    EXPECT_TRUE(Succeeded());
    EXPECT_THAT(network.Values(kLaser, "Print Server"), IsEmpty());
    EXPECT_THAT(network.Values(kLaser, "ACL"), Contains(Format("Status/%s/4", kSecondHost)));
}

TEST_F(PrintObjects, QueuesOfAPrinterListItAsTheirDevice) {
    const auto queue = Create<ModelDSQUEUE>("Draft Queue", "MAIN_SYS.Acme");
    const auto plotter = Create<ModelDSPRINTER>("Plotter");
    ASSERT_TRUE(Succeeded());
    const std::string draft = "Draft Queue.Services.Acme";
    const std::string plotterName = "Plotter.Services.Acme";

    Try([&] { return plotter->ReadDetails(); });
    plotter->List("Queue").AddValue(Typed_Name_T{draft, 1});
    Try([&] { return plotter->Modify(); });
    EXPECT_THAT(network.Values(draft, "Device"), ElementsAre(plotterName));
    // Plotter has no print server, so there is none to pass on to the queue. Laser below shows the
    // other case.
    EXPECT_THAT(network.Values(draft, "Server"), IsEmpty());

    // A new priority is a new value, and the queue keeps the printer.
    plotter->List("Queue").ModifyValue(0, Typed_Name_T{draft, 2});
    Try([&] { return plotter->Modify(); });
    EXPECT_THAT(network.Values(plotterName, "Queue"), ElementsAre(draft + "/2"));
    EXPECT_THAT(network.Values(draft, "Device"), ElementsAre(plotterName));

    plotter->List("Queue").DeleteAll();
    Try([&] { return plotter->Modify(); });
    // With its last printer gone the queue lists no device, and Laser then starts from an empty
    // list.
    EXPECT_THAT(network.Values(draft, "Device"), IsEmpty());

    // A printer of a print server brings it to the queue.
    const auto laser = NModelDSDetails::GetWorkingCopy<ModelDSPRINTER>(kLaser);
    Try([&] { return laser->ReadDetails(); });
    laser->List("Queue").AddValue(Typed_Name_T{draft, 1});
    Try([&] { return laser->Modify(); });
    EXPECT_THAT(network.Values(draft, "Device"), ElementsAre(kLaser));
    // PrintHost was never named in this change: it comes from Laser's own "Print Server".
    EXPECT_THAT(network.Values(draft, "Server"), ElementsAre(kPrintHost));
}

}  // namespace
