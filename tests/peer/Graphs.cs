// The named save graphs of the interop tests and the timing runs. save_graphs.h builds the same
// graphs, operation for operation, on the game's side.
using System;
using System.Collections.Generic;

public static class Graphs {
    public static readonly string[] Names = {
        "fresh_farm", "spare_capacity", "empty_lists", "null_members", "shared_string",
        "non_ascii", "extreme_ints", "shared_records", "large_farm",
    };

    static GameplayObjectiveData Objective(string name, int totalLevels, int deliveryLevelPos) {
        return new GameplayObjectiveData(name, 0, 0, totalLevels, 0, false, deliveryLevelPos);
    }

    static List<GameplayObjectiveData> One(GameplayObjectiveData o) {
        var list = new List<GameplayObjectiveData>();
        list.Add(o);
        return list;
    }

    public static GameData Build(string name) {
        switch (name) {
            case "fresh_farm": return FreshFarm();
            case "spare_capacity": return SpareCapacity();
            case "empty_lists": return EmptyLists();
            case "null_members": return NullMembers();
            case "shared_string": return SharedString();
            case "non_ascii": return NonAscii();
            case "extreme_ints": return ExtremeInts();
            case "shared_records": return SharedRecords();
            case "large_farm": return LargeFarm();
        }
        throw new ArgumentException("unknown graph " + name);
    }

    // The farm as a new game saves it: six buildings, the first one owned, each with its
    // objective (level count = level scenes of the run; the chicken field has none yet), and
    // the two vehicles.
    static GameData FreshFarm() {
        var buildings = new List<HomeBuildingData>();
        buildings.Add(new HomeBuildingData("WheatField", true, One(Objective("Wheat", 2, 1))));
        buildings.Add(new HomeBuildingData("VegetablesFields", false, One(Objective("Vegetables", 2, 1))));
        buildings.Add(new HomeBuildingData("Cows", false, One(Objective("Milk", 2, 1))));
        buildings.Add(new HomeBuildingData("CheeseFactory", false, One(Objective("Cheese", 2, 1))));
        buildings.Add(new HomeBuildingData("AppleFarm", false, One(Objective("Apples", 1, 0))));
        buildings.Add(new HomeBuildingData("ChickenField", false, One(Objective("Chickens", 0, 1))));
        var vehicles = new List<HomeVehicleData>();
        vehicles.Add(new HomeVehicleData("DeliveryTruck", 0));
        vehicles.Add(new HomeVehicleData("HarvestMachine", 0));
        var progress = new GameProgressData(buildings, vehicles, new TutorialData(0, false));
        return new GameData(progress, 300, 23, 59, 59);
    }

    // Lists whose item arrays are longer than their counts, reached through every kind of change.
    static GameData SpareCapacity() {
        var barnGoals = new List<GameplayObjectiveData>(5);
        barnGoals.Add(new GameplayObjectiveData("Hay", 1, 2, 3, 4, true, 1));
        barnGoals.Add(new GameplayObjectiveData("Straw", 0, 0, 2, 0, false, 1));
        barnGoals.Add(new GameplayObjectiveData("Feed", 2, 1, 4, 7, false, 2));
        var pondGoals = new List<GameplayObjectiveData>(300);
        pondGoals.Add(Objective("Fish", 3, 1));
        pondGoals.Add(Objective("Ducks", 2, 0));
        var grown = new List<GameplayObjectiveData>();
        for (int i = 0; i < 5; i++) grown.Add(Objective("Grown" + i, i, 0));
        var cleared = new List<GameplayObjectiveData>();
        cleared.Add(Objective("Gone1", 1, 0));
        cleared.Add(Objective("Gone2", 1, 0));
        cleared.Clear();
        cleared.Add(Objective("Kept", 1, 0));

        var buildings = new List<HomeBuildingData>(10);
        buildings.Add(new HomeBuildingData("Barn", true, barnGoals));
        buildings.Add(new HomeBuildingData("Silo", false, grown));
        buildings.Insert(0, new HomeBuildingData("Mill", true, cleared));
        buildings.Add(new HomeBuildingData("Shed", false, One(Objective("Tools", 1, 0))));
        buildings.RemoveAt(3);
        buildings.Add(new HomeBuildingData("Temp", false, One(Objective("Temporary", 1, 0))));
        buildings[3] = new HomeBuildingData("Pond", false, pondGoals);
        var hut = new HomeBuildingData("Hut", false, One(Objective("Roof", 1, 0)));
        buildings.Add(hut);
        buildings.Remove(hut);

        var vehicles = new List<HomeVehicleData>(257);
        vehicles.Add(new HomeVehicleData("Tractor", 3));
        return new GameData(new GameProgressData(buildings, vehicles, new TutorialData(4, false)),
                            1234, 5, 6, 7);
    }

    static GameData EmptyLists() {
        var buildings = new List<HomeBuildingData>();
        buildings.Add(new HomeBuildingData("Empty", true, new List<GameplayObjectiveData>()));
        buildings.Add(new HomeBuildingData("Bare", false, new List<GameplayObjectiveData>(0)));
        var vehicles = new List<HomeVehicleData>();
        return new GameData(new GameProgressData(buildings, vehicles, new TutorialData(7, true)),
                            0, 0, 0, 0);
    }

    static GameData NullMembers() {
        var progress = new GameProgressData(new List<HomeBuildingData>(), null, null);
        return new GameData(progress, 10, 1, 2, 3);
    }

    // One string object named by a building, its objective and a vehicle.
    static GameData SharedString() {
        string name = "Orchard";
        var buildings = new List<HomeBuildingData>();
        buildings.Add(new HomeBuildingData(name, true, One(Objective(name, 2, 1))));
        var vehicles = new List<HomeVehicleData>();
        vehicles.Add(new HomeVehicleData(name, 1));
        return new GameData(new GameProgressData(buildings, vehicles, null), 50, 12, 0, 30);
    }

    static GameData NonAscii() {
        var buildings = new List<HomeBuildingData>();
        buildings.Add(new HomeBuildingData("Weizenfeld Ü", true, One(Objective("Kühe 🐄", 2, 1))));
        buildings.Add(new HomeBuildingData("牛舍", false, One(Objective("Ærø — café", 1, 0))));
        var vehicles = new List<HomeVehicleData>();
        vehicles.Add(new HomeVehicleData("Трактор", 2));
        return new GameData(new GameProgressData(buildings, vehicles, new TutorialData(1, false)),
                            300, 23, 59, 59);
    }

    static GameData ExtremeInts() {
        var buildings = new List<HomeBuildingData>();
        buildings.Add(new HomeBuildingData("Edge", true, One(new GameplayObjectiveData(
            "Limits", -5, int.MaxValue, int.MinValue, -2147483647, true, -1))));
        var vehicles = new List<HomeVehicleData>();
        vehicles.Add(new HomeVehicleData("Min", int.MinValue));
        vehicles.Add(new HomeVehicleData("Max", int.MaxValue));
        return new GameData(new GameProgressData(buildings, vehicles,
                                                 new TutorialData(int.MaxValue, true)),
                            int.MinValue, int.MaxValue, -1, 0);
    }

    // One vehicle record listed twice, and one objective list shared by two buildings.
    static GameData SharedRecords() {
        var goals = One(Objective("Shared", 2, 1));
        var buildings = new List<HomeBuildingData>();
        buildings.Add(new HomeBuildingData("Left", true, goals));
        buildings.Add(new HomeBuildingData("Right", false, goals));
        var truck = new HomeVehicleData("Truck", 1);
        var vehicles = new List<HomeVehicleData>();
        vehicles.Add(truck);
        vehicles.Add(truck);
        return new GameData(new GameProgressData(buildings, vehicles, new TutorialData(2, false)),
                            99, 3, 2, 1);
    }

    // A long-played farm: 50 buildings of 5 objectives each, 10 vehicles.
    public static GameData LargeFarm() {
        var buildings = new List<HomeBuildingData>();
        for (int b = 0; b < 50; b++) {
            var goals = new List<GameplayObjectiveData>();
            for (int o = 0; o < 5; o++) {
                goals.Add(new GameplayObjectiveData("Objective" + b + "_" + o, (b + o) % 4, o,
                                                    4, b * 3 + o, (b + o) % 2 == 0, 1));
            }
            buildings.Add(new HomeBuildingData("Building" + b, b % 3 != 0, goals));
        }
        var vehicles = new List<HomeVehicleData>();
        for (int v = 0; v < 10; v++) vehicles.Add(new HomeVehicleData("Vehicle" + v, v));
        return new GameData(new GameProgressData(buildings, vehicles, new TutorialData(6, true)),
                            987654, 11, 22, 33);
    }
}
